#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/physics/CFishEntity.h"
#include "game/gameplay/fish/ModelSlot.h"

namespace Game {

/// The hooked fish in the scene: a body that scripts push and step, a transform that eases after it in every
/// frame, and a model below that.
///
/// `Logic_` operations speak fixed point and `Visual_` ones floats, whichever integrator runs. They,
/// TickPhysic and SyncVisualPos throw StateError before InitMode.
class FishEntity final : public Behaviour {
public:
    static void Describe(TypeBuilder<FishEntity>& type);

    /// Starts over with a new integrator. The fixed one always steps by `fixedTime` milliseconds.
    void InitMode(bool fixedMath, std::int32_t fixedTime);
    void TickPhysic(float deltaTime) { Body().TickPhysic(deltaTime); }
    /// Shows the fish where its body is, without easing.
    void SyncVisualPos();

    /// Also sets the height at which the fish is shown from now on.
    void Logic_ResetValue(FInt3 initPos);
    void Logic_SetMass(FInt mass) { Body().Logic_SetMass(mass); }
    void Logic_SetDrag(FInt drag) { Body().Logic_SetDrag(drag); }
    void Logic_SetFishForce(FInt3 dir, FInt size) { Body().Logic_SetFishForce(dir, size); }
    void Logic_SetRodForce(FInt3 dir, FInt size) { Body().Logic_SetRodForce(dir, size); }
    void Logic_SetMinMaxXPos(int min, int max, int v, int near, int far);

    FInt3 Logic_GetPos(bool xzPlane = false) const;
    FInt3 Logic_GetPrevAllForce() const { return Body().Logic_GetPrevAllForce(); }
    FInt3 Logic_GetVelocity() const { return Body().Logic_GetVelocity(); }
    FInt3 Logic_GetRodForceDir() const { return Body().Logic_GetRodForceDir(); }
    FInt3 Logic_GetFishForceDir() const { return Body().Logic_GetFishForceDir(); }
    FInt3 Logic_GetPrevFishForceDir() const { return Body().Logic_GetPrevFishForceDir(); }
    FInt Logic_GetRodForceValue() const { return Body().Logic_GetRodForceValue(); }
    FInt Logic_GetFishForceValue() const { return Body().Logic_GetFishForceValue(); }
    FInt Logic_GetPrevFishForceValue() const { return Body().Logic_GetPrevFishForceValue(); }
    /// These two answer in fixed mode only, and with zeros otherwise.
    RodPull Logic_GetRodForceByAngle(int rodAngle) const { return Body().Logic_GetRodForceByAngle(rodAngle); }
    std::int64_t Logic_GetMaxXByY() const { return Body().Logic_GetMaxXByY(); }

    Vector3 Visual_GetPos(bool xzPlane = false) const;
    Vector3 Visual_GetPrevAllForce() const;
    Vector3 Visual_GetVelocity() const;
    Vector3 Visual_GetRodForceDir() const;
    Vector3 Visual_GetFishForceDir() const;
    Vector3 Visual_GetPrevFishForceDir() const;
    float Visual_GetRodForceValue() const;
    float Visual_GetFishForceValue() const;
    float Visual_GetPrevFishForceValue() const;

    /// Replaces the model, or the one that is still loading. An empty path does nothing, and a failed load
    /// leaves the fish without a model and calls nobody.
    void LoadMainPrefab(const std::string& path, bool async);
    /// Gives back the model's asset, but leaves its instance.
    void UnloadMainPrefab();
    /// Destroys the model and gives back its asset.
    void Dispose();

    /// For scripts to read back; there is no editor view to draw in.
    bool Debug = false;
    bool SyncVisual = true;
    /// The shares of the remaining way, and of the remaining turn, that a sixtieth of a second covers.
    float syncPosSpeed = 1;
    float syncRotateSpeed = 0.1f;
    /// The heading that the fish turns towards: where it last swam.
    Quaternion ObjectDir;

    Handle<SceneObject> mainPrefab;
    /// A script that sets this answers for the old path's reference, and hands over one on the new path.
    std::string mainPrefabPath;
    Delegate<void(Handle<FishEntity>)> onMainPrefabLoaded;
    Handle<Animator> FishAnimator;
    Handle<BoxCollider> boxCollider;
    Delegate<void(Vector3)> onClickCollider;

private:
    void OnUpdate() override;
    void OnDestroy() override { Dispose(); }

    const CFishEntity& Body() const;
    CFishEntity& Body() { return const_cast<CFishEntity&>(std::as_const(*this).Body()); }
    Vector3 TargetPosition() const;
    void EasePosition(float share);
    void EaseRotation(float share);

    void OnMainPrefabLoaded();
    void FindModelParts();

    std::optional<CFishEntity> m_body;
    float VisualPosY = 0;
    ModelSlot m_model;
};

} // namespace Game
