/*
 * Shows a simulated fish: the body in `m_body` supplies position, velocity and forces, and each
 * update eases the transform towards them. InitMode has to come before anything that reads the
 * body, because Body() throws until then. The Visual getters turn the values of whichever
 * integrator is active into floats. A model is loaded through `m_model`, whose callback leads to
 * OnMainPrefabLoaded, where the instance is placed and its parts are found.
 */
#include "game/gameplay/fish/FishEntity.h"

#include "engine/assets/Template.h"
#include "engine/scene/types/RegisterType.h"
#include "game/gameplay/fish/EntityResInfo.h"

namespace Game {
namespace {

constexpr float kEasingFramesPerSecond = 60;
constexpr float kSnapSqrDistance = 0.001f;
constexpr float kSnapDegrees = 1;
constexpr float kLeastSqrHeading = 1e-10f;

/// A value of either integrator, in floats.
Vector3 Shown(FInt3 value) {
    return value.vec3();
}

float Shown(FInt value) {
    return value.scalar();
}

// Fixed-point values pick the plain overloads above, so this one passes on values that are floats
// already.
template <class Floats>
Floats Shown(Floats value) {
    return value;
}

const RegisterType<FishEntity, Behaviour> registered("FishEntity");

} // namespace

void FishEntity::Describe(TypeBuilder<FishEntity>& type) {
    type.Field<&FishEntity::Debug>("Debug")
        .Field<&FishEntity::SyncVisual>("SyncVisual")
        .Field<&FishEntity::syncPosSpeed>("syncPosSpeed")
        .Field<&FishEntity::syncRotateSpeed>("syncRotateSpeed")
        .Field<&FishEntity::ObjectDir>("ObjectDir");
}

void FishEntity::InitMode(bool fixedMath, std::int32_t fixedTime) {
    // A repeated call destroys the earlier body and starts with a new one.
    m_body.emplace().InitMode(fixedMath, fixedTime);
}

void FishEntity::SyncVisualPos() {
    GetTransform().SetPosition(TargetPosition());
}

void FishEntity::Logic_ResetValue(FInt3 initPos) {
    Body().Logic_ResetValue(initPos);
    ObjectDir = {};
    // TargetPosition takes its height from here and not from the body, so this must be set before
    // the jump to the start position.
    VisualPosY = initPos.vec3().y;
    SyncVisualPos();
}

void FishEntity::Logic_SetMinMaxXPos(int min, int max, int v, int near, int far) {
    Body().Logic_SetMinMaxXPos(min, max, v, near, far);
}

FInt3 FishEntity::Logic_GetPos(bool xzPlane) const {
    return Body().Visit([&](const auto& body) { return FInt3(body.GetPos(xzPlane)); });
}

Vector3 FishEntity::Visual_GetPos(bool xzPlane) const {
    return Body().Visit([&](const auto& body) { return Shown(body.GetPos(xzPlane)); });
}

Vector3 FishEntity::Visual_GetPrevAllForce() const {
    return Body().Visit([](const auto& body) { return Shown(body.PrevAllForce); });
}

Vector3 FishEntity::Visual_GetVelocity() const {
    return Body().Visit([](const auto& body) { return Shown(body.velocity); });
}

Vector3 FishEntity::Visual_GetRodForceDir() const {
    return Body().Visit([](const auto& body) { return Shown(body.RodForceDir); });
}

Vector3 FishEntity::Visual_GetFishForceDir() const {
    return Body().Visit([](const auto& body) { return Shown(body.FishForceDir); });
}

Vector3 FishEntity::Visual_GetPrevFishForceDir() const {
    return Body().Visit([](const auto& body) { return Shown(body.PrevFishForceDir); });
}

float FishEntity::Visual_GetRodForceValue() const {
    return Body().Visit([](const auto& body) { return Shown(body.RodForceValue); });
}

float FishEntity::Visual_GetFishForceValue() const {
    return Body().Visit([](const auto& body) { return Shown(body.FishForceValue); });
}

float FishEntity::Visual_GetPrevFishForceValue() const {
    return Body().Visit([](const auto& body) { return Shown(body.PrevFishForceValue); });
}

void FishEntity::LoadMainPrefab(const std::string& path, bool async) {
    if (path.empty())
        return;
    // Copied first, because `path` may refer to `mainPrefabPath` itself, which Dispose hands to
    // Release.
    const std::string wanted = path;
    Dispose();
    const auto stillWanted = [this] { return !IsDying() && IsAlive(); };
    // The callback tests its handle, so a load that ends after the entity is gone does nothing.
    m_model.Load(wanted, async, stillWanted, mainPrefabPath, [self = Handle<FishEntity>(this)] {
        if (self)
            self->OnMainPrefabLoaded();
    });
}

void FishEntity::UnloadMainPrefab() {
    m_model.Release(mainPrefabPath);
}

void FishEntity::Dispose() {
    FishAnimator = nullptr;
    boxCollider = nullptr;
    // The model's own OnDestroy may load another.
    while (mainPrefab)
        DestroyImmediate(std::exchange(mainPrefab, nullptr));
    // The asset is given back last, once no instance is left in `mainPrefab`.
    UnloadMainPrefab();
}

void FishEntity::OnUpdate() {
    // Without the test of `m_body`, an update before InitMode would throw.
    if (!SyncVisual || !m_body)
        return;
    // One at 60 updates a second, two at 30: a speed of 0.2 then covers a share of 0.4 in the
    // longer frame.
    const float frames = Time::Delta() * kEasingFramesPerSecond;
    EasePosition(frames * syncPosSpeed);
    EaseRotation(frames * syncRotateSpeed);
}

const CFishEntity& FishEntity::Body() const {
    if (!m_body)
        throw StateError("a FishEntity has no body before InitMode");
    return *m_body;
}

Vector3 FishEntity::TargetPosition() const {
    const Vector3 position = Visual_GetPos();
    return {position.x, VisualPosY, position.z};
}

void FishEntity::EasePosition(float share) {
    const Vector3 target = TargetPosition();
    const Vector3 eased = Math::Lerp(GetTransform().Position(), target, share);
    // The limit is a squared distance, so the snap comes within about 0.032 units. Easing alone
    // would keep leaving a remainder.
    GetTransform().SetPosition((target - eased).SqrMagnitude() < kSnapSqrDistance ? target : eased);
}

void FishEntity::EaseRotation(float share) {
    // A fish almost at rest has no usable heading, so it keeps the last `ObjectDir`. The limit is
    // squared as well and stands for a speed of 0.00001.
    if (const Vector3 heading = Visual_GetVelocity(); heading.SqrMagnitude() >= kLeastSqrHeading)
        ObjectDir = Quaternion::LookRotation(heading);
    const Quaternion eased = Quaternion::Slerp(GetTransform().Rotation(), ObjectDir, share);
    GetTransform().SetRotation(Quaternion::Angle(eased, ObjectDir) < kSnapDegrees ? ObjectDir : eased);
}

void FishEntity::OnMainPrefabLoaded() {
    const Handle<SceneObject> model = m_model.Place(GetTransform());
    if (!model)
        return;
    // FindModelParts dereferences this, and the loaded callback runs last so that its receiver
    // finds both the model and its parts in place.
    mainPrefab = model;
    FindModelParts();
    if (onMainPrefabLoaded)
        onMainPrefabLoaded(this);
}

void FishEntity::FindModelParts() {
    const auto info = mainPrefab->GetComponent<EntityResInfo>();
    // The animator named on the template's root wins; the search through the children is the
    // fallback.
    FishAnimator = info && info->animator ? info->animator : mainPrefab->GetComponentInChildren<Animator>();
    if (!info)
        return;
    boxCollider = info->boxcollider;
    if (info->ColliderCallback) {
        // `onClickCollider` is looked up at each click, so a handler set or replaced after loading
        // still takes effect.
        info->ColliderCallback->OnColliderCallBack += [self = Handle<FishEntity>(this)](Vector3 point) {
            if (self && self->onClickCollider)
                self->onClickCollider(point);
        };
    }
}

} // namespace Game
