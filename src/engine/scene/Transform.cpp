/*
 * Stores a local pose and derives the world matrix and rotation from it on demand. A changed local
 * value marks this transform and all below it stale, and the next world getter rebuilds the cache
 * from the parent's, climbing as far as needed. World setters convert to the parent's space and go
 * through the local setters. Questions about the hierarchy are answered by the owning SceneObject.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<Transform, Component> registered("Transform");

// An axis that is scaled to nothing cannot be undone, and gives 0.
Vector3 Unscale(Vector3 value, Vector3 scale) {
    return Vector3::Zip(value, scale, [](float v, float s) { return s == 0 ? 0 : v / s; });
}

// Exactly, unlike ==, which forgives a little: a setter given what it holds leaves the world matrices below
// it alone, since effects and followers set their place every frame whether it moved or not.
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace

// These names stand for the local values, and writing them goes through the setters, so the world
// matrices below go stale as usual.
void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("position")
        .Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("rotation")
        .Property<&Transform::LocalScale, &Transform::SetLocalScale>("scale");
}

void Transform::SetLocalPosition(Vector3 position) {
    Place(position);
    // Called even when Place found the position unchanged.
    OnLocalPositionSet();
}

void Transform::Place(Vector3 localPosition) {
    if (Same(localPosition, m_position))
        return;
    m_position = localPosition;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized before the comparison, so that a scaled multiple of the held rotation, such as
    // (0, 0, 0, 2) for (0, 0, 0, 1), can count as no change.
    rotation = rotation.Normalized();
    if (Same(rotation, m_rotation))
        return;
    m_rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (Same(scale, m_scale))
        return;
    m_scale = scale;
    Invalidate();
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return m_worldRotation;
}

// Projects each matrix column onto the matching rotated axis. Unlike the column's length, this
// keeps the sign of a mirrored axis; shear from the parents is left out.
Vector3 Transform::LossyScale() const {
    const Matrix4x4& world = LocalToWorld();
    return {Vector3::Dot(world.Column(0).XYZ(), Right()), Vector3::Dot(world.Column(1).XYZ(), Up()),
            Vector3::Dot(world.Column(2).XYZ(), Forward())};
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentOrNull();
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local (14 - 10) / 2 =
    // 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = ParentOrNull();
    // The world rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // A point at the transform's own position gives no direction, so the rotation stays.
    if (point != Position())
        SetRotation(Quaternion::LookRotation(point - Position(), up));
}

const Matrix4x4& Transform::LocalToWorld() const {
    UpdateWorld();
    return m_localToWorld;
}

// Undoes position, rotation and scale level by level from the top, the reverse of how the matrix
// is built. Inverting the matrix instead would fail for an axis scaled to 0, which here gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentOrNull();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Unscale(m_rotation.Inverse() * (inParent - m_position), m_scale);
}

Handle<Transform> Transform::Parent() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(const Handle<Transform>& parent, bool keepWorldPose) {
    SceneObject& owner = Owner();
    SceneObject* newParent = parent ? &parent->Owner() : nullptr;
    if (owner.m_dying || newParent == owner.Parent())
        return;
    // Read before Relink, as afterwards these would be worked out from the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    SceneObject& oldParent = owner.Relink(newParent);
    if (keepWorldPose) {
        SetRotation(rotation);
        // With a local scale of one, LossyScale shows what the parents contribute. A world scale
        // of 6 under a parent of 2 gives 6 / 2 = 3. The rotation must be set already, because
        // LossyScale measures along the rotated axes.
        SetLocalScale(Vector3::One());
        SetLocalScale(Unscale(scale, LossyScale()));
    }
    // A derived transform learns of its new parent before it is told where to stand under it.
    owner.AnnounceMove(oldParent, keepWorldPose ? &position : nullptr);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    const Transform* transform = this;
    while (transform && transform != &ancestor)
        transform = transform->ParentOrNull();
    return transform != nullptr;
}

int Transform::ChildCount() const {
    return static_cast<int>(Owner().Children().size());
}

Transform& Transform::Child(int index) const {
    return At(Owner().Children(), index)->GetTransform();
}

Handle<Transform> Transform::Find(std::string_view path) const {
    // An empty path means this transform itself.
    const SceneObject* found = path.empty() ? &Owner() : Owner().FindBelow(path, true);
    return found ? &found->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const {
    return Owner().SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    Owner().MoveAmongSiblings(index);
}

const Transform* Transform::ParentOrNull() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // If this one was stale already, so is everything below it, and a series of sets walks the
    // subtree just once.
    if (std::exchange(m_stale, true))
        return;
    for (const auto& child : Owner().Children())
        child->GetTransform().Invalidate();
}

void Transform::UpdateWorld() const {
    if (!m_stale)
        return;
    m_localToWorld = Matrix4x4::TRS(m_position, m_rotation, m_scale);
    m_worldRotation = m_rotation;
    if (const Transform* parent = ParentOrNull()) {
        // LocalToWorld must come first: it brings the parent up to date, and only then may its
        // m_worldRotation be read directly.
        m_localToWorld = parent->LocalToWorld() * m_localToWorld;
        m_worldRotation = parent->m_worldRotation * m_rotation;
    }
    m_stale = false;
}

} // namespace Engine
