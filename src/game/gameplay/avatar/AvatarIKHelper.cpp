/*
 * Feeds the look-at point and the limb targets to the animator inside its inverse-kinematics pass,
 * and relays three engine moments to delegates. Within a pass the look-at goes first, then feet
 * and hands through Feed, and the script's delegate last. Each target counts only while its switch
 * is on and its transform is set. Each delegate likewise needs both its own flag, off by default,
 * and a bound handler.
 */
#include "game/gameplay/avatar/AvatarIKHelper.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<AvatarIKHelper, Behaviour> registered("AvatarIKHelper");

} // namespace

// Lists the animator and the switches, targets and weights of the look-at and the four limbs. The
// separate head and eyes clamps, the callback flags and the delegates are left out.
void AvatarIKHelper::Describe(TypeBuilder<AvatarIKHelper>& type) {
    type.Field<&AvatarIKHelper::animator>("animator")
        .Field<&AvatarIKHelper::enable_lookAtTarget>("enable_lookAtTarget")
        .Field<&AvatarIKHelper::lookAtTarget>("lookAtTarget")
        .Field<&AvatarIKHelper::lookAtWeight>("lookAtWeight")
        .Field<&AvatarIKHelper::lookAtBodyWeight>("lookAtBodyWeight")
        .Field<&AvatarIKHelper::lookAtHeadWeight>("lookAtHeadWeight")
        .Field<&AvatarIKHelper::lookAtEyesWeight>("lookAtEyesWeight")
        .Field<&AvatarIKHelper::lookAtClampWeight>("lookAtClampWeight")
        .Field<&AvatarIKHelper::enable_L_handTarget>("enable_L_handTarget")
        .Field<&AvatarIKHelper::L_handTarget>("L_handTarget")
        .Field<&AvatarIKHelper::L_handPositionWeight>("L_handPositionWeight")
        .Field<&AvatarIKHelper::L_handRotationWeight>("L_handRotationWeight")
        .Field<&AvatarIKHelper::enable_R_handTarget>("enable_R_handTarget")
        .Field<&AvatarIKHelper::R_handTarget>("R_handTarget")
        .Field<&AvatarIKHelper::R_handPositionWeight>("R_handPositionWeight")
        .Field<&AvatarIKHelper::R_handRotationWeight>("R_handRotationWeight")
        .Field<&AvatarIKHelper::enable_L_footTarget>("enable_L_footTarget")
        .Field<&AvatarIKHelper::L_footTarget>("L_footTarget")
        .Field<&AvatarIKHelper::L_footPositionWeight>("L_footPositionWeight")
        .Field<&AvatarIKHelper::L_footRotationWeight>("L_footRotationWeight")
        .Field<&AvatarIKHelper::enable_R_footTarget>("enable_R_footTarget")
        .Field<&AvatarIKHelper::R_footTarget>("R_footTarget")
        .Field<&AvatarIKHelper::R_footPositionWeight>("R_footPositionWeight")
        .Field<&AvatarIKHelper::R_footRotationWeight>("R_footRotationWeight");
}

// The animator is checked once here for the whole pass, and Feed relies on that.
void AvatarIKHelper::OnAnimatorIK(int layer) {
    if (!animator)
        return;
    // While this is off nothing is sent, not even a zero weight, so the switch stops the feeding
    // and does not itself reset what the animator was given before.
    if (enable_lookAtTarget && lookAtTarget) {
        animator->SetLookAtPosition(lookAtTarget->Position());
        animator->SetLookAtWeight(lookAtWeight, lookAtBodyWeight, lookAtHeadWeight, lookAtEyesWeight,
                                  lookAtClampWeight);
    }
    Feed(AvatarIKGoal::LeftFoot, enable_L_footTarget, L_footTarget, L_footPositionWeight,
         L_footRotationWeight);
    Feed(AvatarIKGoal::RightFoot, enable_R_footTarget, R_footTarget, R_footPositionWeight,
         R_footRotationWeight);
    Feed(AvatarIKGoal::LeftHand, enable_L_handTarget, L_handTarget, L_handPositionWeight,
         L_handRotationWeight);
    Feed(AvatarIKGoal::RightHand, enable_R_handTarget, R_handTarget, R_handPositionWeight,
         R_handRotationWeight);
    // Comes after the built-in goals, so a handler that sets the same goal on the animator has the
    // last word for this pass.
    if (enableAnimatorIKCallback && onAvatarAnimatorIK)
        onAvatarAnimatorIK(layer);
}

void AvatarIKHelper::OnAnimatorMove() {
    if (animator && enableAnimatorMoveCallback && onAvatarAnimatorMove)
        onAvatarAnimatorMove(this);
}

// Unlike the two animator moments, this one runs without an animator.
void AvatarIKHelper::OnLateUpdate() {
    if (enableLateUpdateCallback && onLateUpdate)
        onLateUpdate(this);
}

// Must be called with a valid animator. The limb weights start at 0, so switching a limb on and
// giving it a target still sends zero weights until they are raised.
void AvatarIKHelper::Feed(AvatarIKGoal goal, bool enabled, const Handle<Transform>& target,
                          float positionWeight, float rotationWeight) const {
    if (!enabled || !target)
        return;
    animator->SetIKPosition(goal, target->Position());
    animator->SetIKRotation(goal, target->Rotation());
    animator->SetIKPositionWeight(goal, positionWeight);
    animator->SetIKRotationWeight(goal, rotationWeight);
}

} // namespace Game
