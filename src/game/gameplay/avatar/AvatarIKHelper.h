#pragma once

#include "base/Delegate.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorListener.h"
#include "game/core/Prelude.h"

namespace Game {

/// Beside an avatar's animator: feeds a point to look at and four limb targets into each inverse-kinematics
/// pass, and passes the animator's moments on to scripts. Without `animator` it does nothing.
class AvatarIKHelper : public Behaviour, public AnimatorListener {
public:
    static void Describe(TypeBuilder<AvatarIKHelper>& type);

    Handle<Animator> animator;

    bool enable_lookAtTarget = false;
    Handle<Transform> lookAtTarget;
    float lookAtWeight = 1;
    float lookAtBodyWeight = 1;
    float lookAtHeadWeight = 1;
    float lookAtEyesWeight = 1;
    float lookAtClampWeight = 0.5f;
    /// Kept for scripts; the pass has one clamp for all.
    float lookAtClampWeightHead = 0.5f;
    float lookAtClampWeightEyes = 0.5f;

    bool enable_L_footTarget = false;
    Handle<Transform> L_footTarget;
    float L_footPositionWeight = 0;
    float L_footRotationWeight = 0;
    bool enable_R_footTarget = false;
    Handle<Transform> R_footTarget;
    float R_footPositionWeight = 0;
    float R_footRotationWeight = 0;
    bool enable_L_handTarget = false;
    Handle<Transform> L_handTarget;
    float L_handPositionWeight = 0;
    float L_handRotationWeight = 0;
    bool enable_R_handTarget = false;
    Handle<Transform> R_handTarget;
    float R_handPositionWeight = 0;
    float R_handRotationWeight = 0;

    /// Scripts know these three as OnLateUpdate, OnAvatarAnimatorIK and OnAvatarAnimatorMove.
    bool enableLateUpdateCallback = false;
    Delegate<void(Handle<AvatarIKHelper>)> onLateUpdate;
    bool enableAnimatorIKCallback = false;
    Delegate<void(int)> onAvatarAnimatorIK;
    bool enableAnimatorMoveCallback = false;
    Delegate<void(Handle<AvatarIKHelper>)> onAvatarAnimatorMove;

protected:
    void OnAnimatorIK(int layer) override;
    void OnAnimatorMove() override;
    void OnLateUpdate() override;

private:
    void Feed(AvatarIKGoal goal, bool enabled, const Handle<Transform>& target, float positionWeight,
              float rotationWeight) const;
};

} // namespace Game
