#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A scene object's pose and its place in the hierarchy. Local values are in the parent's space.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vector3 LocalPosition() const { return m_position; }
    Quaternion LocalRotation() const { return m_rotation; }
    Vector3 LocalEulerAngles() const { return m_rotation.EulerAngles(); }
    Vector3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Column(3).XYZ(); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The world scale, as far as one can be given under rotated and unevenly scaled parents.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void LookAt(Vector3 point, Vector3 up = Vector3::Up());

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Empty for a scene's top-level object.
    Handle<Transform> Parent() const;
    /// Makes this the last child of the parent, or a top-level object for none. Throws ArgumentError for a
    /// parent that is this or below it, or that is being destroyed. An object that is being destroyed stays.
    void SetParent(const Handle<Transform>& parent, bool keepWorldPose = true);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const;
    /// Throws RangeError.
    Transform& Child(int index) const;
    /// A child by name, or a descendant by a path such as "Arm/Hand"; inactive ones too.
    Handle<Transform> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamps the index.
    void SetSiblingIndex(int index);

protected:
    /// For a transform that derives its position from something else: Place moves it without this call.
    virtual void OnLocalPositionSet() {}
    void Place(Vector3 localPosition);

private:
    friend class SceneObject;

    const Transform* ParentOrNull() const;
    void Invalidate();
    void UpdateWorld() const;

    Vector3 m_position;
    Quaternion m_rotation;
    Vector3 m_scale = Vector3::One();

    // A stale transform has only stale descendants.
    mutable bool m_stale = true;
    mutable Quaternion m_worldRotation;
    mutable Matrix4x4 m_localToWorld;
};

} // namespace Engine
