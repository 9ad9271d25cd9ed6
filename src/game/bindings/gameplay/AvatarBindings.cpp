/*
 * Makes the rod, hand, IK and skeleton classes available to scripts under the module name
 * Gameplay. Bind is the function given to the Bindings object, and it runs BindRod and then
 * BindAvatar on the same module, so a class added to either needs no further wiring. The types
 * registered with Behaviour as base have no constructor here; AvatarHelper has no such base and is
 * the one with a constructor for scripts.
 */
#include "game/bindings/Bindings.h"
#include "game/gameplay/avatar/AvatarHelper.h"
#include "game/gameplay/avatar/AvatarIKHelper.h"
#include "game/gameplay/avatar/AvatarSkeleton.h"
#include "game/gameplay/avatar/HandInfo.h"
#include "game/gameplay/avatar/RodController.h"

namespace Game {
namespace {

// The member pointers are template arguments, so a member that is removed or renamed in C++ stops
// the build here, while a misspelt string compiles and shows only when a script looks the name up.
void BindRod(Module& module) {
    // Some state can be reached in two ways: through methods such as setLineEndPos and
    // setLineBlend, or straight through the fields m_RodLineEndPos and m_lineBlendWeight. A script
    // that writes a field skips whatever the setter does, which matters when work is added to a
    // setter. BendParamId and temp_shake_intensity can be read but not assigned. IsInit, RodLines
    // and CurrentReelStateValue read like values but are registered as functions, so a script has
    // to call them.
    Class<RodController, Behaviour>(module, "RodController")
        .Function<&RodController::InitRod>("InitRod")
        .Function<&RodController::AddRodLookAtWeight>("AddRodLookAtWeight")
        .Function<&RodController::SetRodLookAtWeight>("SetRodLookAtWeight")
        .Function<&RodController::SetLookAtEnable>("SetLookAtEnable")
        .Function<&RodController::ClearLookAtWeight>("ClearLookAtWeight")
        .Function<&RodController::GetLookAtWeight>("GetLookAtWeight")
        .Function<&RodController::setLineEndPos>("setLineEndPos")
        .Function<&RodController::getLineEndPos>("getLineEndPos")
        .Function<&RodController::setLineBlend>("setLineBlend")
        .Function<&RodController::getLineBlend>("getLineBlend")
        .Function<&RodController::SetLineColor>("SetLineColor")
        .Function<&RodController::SetLineAlpha>("SetLineAlpha")
        .Function<&RodController::GetLineRenderer>("GetLineRenderer")
        .Function<&RodController::SetLineRendererEnable>("SetLineRendererEnable")
        .Function<&RodController::SetLineTensionValue>("SetLineTensionValue")
        .Function<&RodController::SetLineTension>("SetLineTension")
        .Function<&RodController::Shake>("Shake")
        .Function<&RodController::SetReelState>("SetReelState")
        .Function<&RodController::TickReelStateValue>("TickReelStateValue")
        .Variable<&RodController::RodAnimator>("RodAnimator")
        .Variable<&RodController::RodLineStart>("RodLineStart")
        .Variable<&RodController::RodLineEnd>("RodLineEnd")
        .Variable<&RodController::m_RodLineEndPos>("m_RodLineEndPos")
        .Variable<&RodController::m_lineBlendWeight>("m_lineBlendWeight")
        .Variable<&RodController::RodLineRenderer>("RodLineRenderer")
        .Variable<&RodController::UsePhysic>("UsePhysic")
        .Variable<&RodController::CurveMethod>("CurveMethod")
        .Variable<&RodController::PhysicSpeed>("PhysicSpeed")
        .Variable<&RodController::LineTension>("LineTension")
        .Variable<&RodController::LineTensionSpeed>("LineTensionSpeed")
        .Variable<&RodController::handBones>("handBones")
        .Variable<&RodController::handBoneDict>("handBoneDict")
        .Variable<&RodController::LookAtConstraintWeight>("LookAtConstraintWeight")
        .Variable<&RodController::LookAtConstrains>("LookAtConstrains")
        .Variable<&RodController::CurrentLookAtWeight>("CurrentLookAtWeight")
        .Variable<&RodController::transformLookAt>("transformLookAt")
        .Variable<&RodController::lookatcs>("lookatcs")
        .Variable<&RodController::transformShake>("transformShake")
        .Variable<&RodController::shake_decay>("shake_decay")
        .Variable<&RodController::shake_intensity>("shake_intensity")
        .Variable<&RodController::lineDynamicbone>("lineDynamicbone")
        .Variable<&RodController::ReelStateSpeed>("ReelStateSpeed")
        .ReadOnly<&RodController::BendParamId>("BendParamId")
        .ReadOnly<&RodController::temp_shake_intensity>("temp_shake_intensity")
        .Function<&RodController::IsInit>("IsInit")
        .Function<&RodController::RodLines>("RodLines")
        .Function<&RodController::CurrentReelStateValue>("CurrentReelStateValue");

    // CaptureBones has the script name OnCreate, so a search of the scripts has to use that name.
    // SMR and SMRbones are writable, so a script can replace either without going through SetBones
    // or SetBonesByController.
    Class<HandInfo, Behaviour>(module, "HandInfo")
        .Function<&HandInfo::CaptureBones>("OnCreate")
        .Function<&HandInfo::SetBones>("SetBones")
        .Function<&HandInfo::SetBonesByController>("SetBonesByController")
        .Function<&HandInfo::IsBoneEmpty>("IsBoneEmpty")
        .Variable<&HandInfo::SMR>("SMR")
        .Variable<&HandInfo::SMRbones>("SMRbones");
}

void BindAvatar(Module& module) {
    // The limb settings come in groups of four: enable_L_footTarget goes with L_footTarget,
    // L_footPositionWeight and L_footRotationWeight, and the pattern repeats for the right foot
    // and both hands. The three callbacks come in pairs with a switch, such as
    // enableLateUpdateCallback with onLateUpdate, so assigning a handler and setting its switch
    // are separate steps for a script. The callback names start with a capital O in scripts,
    // unlike the C++ fields.
    Class<AvatarIKHelper, Behaviour>(module, "AvatarIKHelper")
        .Variable<&AvatarIKHelper::animator>("animator")
        .Variable<&AvatarIKHelper::enable_lookAtTarget>("enable_lookAtTarget")
        .Variable<&AvatarIKHelper::lookAtTarget>("lookAtTarget")
        .Variable<&AvatarIKHelper::lookAtWeight>("lookAtWeight")
        .Variable<&AvatarIKHelper::lookAtBodyWeight>("lookAtBodyWeight")
        .Variable<&AvatarIKHelper::lookAtHeadWeight>("lookAtHeadWeight")
        .Variable<&AvatarIKHelper::lookAtEyesWeight>("lookAtEyesWeight")
        .Variable<&AvatarIKHelper::lookAtClampWeight>("lookAtClampWeight")
        .Variable<&AvatarIKHelper::lookAtClampWeightHead>("lookAtClampWeightHead")
        .Variable<&AvatarIKHelper::lookAtClampWeightEyes>("lookAtClampWeightEyes")
        .Variable<&AvatarIKHelper::enable_L_footTarget>("enable_L_footTarget")
        .Variable<&AvatarIKHelper::L_footTarget>("L_footTarget")
        .Variable<&AvatarIKHelper::L_footPositionWeight>("L_footPositionWeight")
        .Variable<&AvatarIKHelper::L_footRotationWeight>("L_footRotationWeight")
        .Variable<&AvatarIKHelper::enable_R_footTarget>("enable_R_footTarget")
        .Variable<&AvatarIKHelper::R_footTarget>("R_footTarget")
        .Variable<&AvatarIKHelper::R_footPositionWeight>("R_footPositionWeight")
        .Variable<&AvatarIKHelper::R_footRotationWeight>("R_footRotationWeight")
        .Variable<&AvatarIKHelper::enable_L_handTarget>("enable_L_handTarget")
        .Variable<&AvatarIKHelper::L_handTarget>("L_handTarget")
        .Variable<&AvatarIKHelper::L_handPositionWeight>("L_handPositionWeight")
        .Variable<&AvatarIKHelper::L_handRotationWeight>("L_handRotationWeight")
        .Variable<&AvatarIKHelper::enable_R_handTarget>("enable_R_handTarget")
        .Variable<&AvatarIKHelper::R_handTarget>("R_handTarget")
        .Variable<&AvatarIKHelper::R_handPositionWeight>("R_handPositionWeight")
        .Variable<&AvatarIKHelper::R_handRotationWeight>("R_handRotationWeight")
        .Variable<&AvatarIKHelper::enableLateUpdateCallback>("enableLateUpdateCallback")
        .Variable<&AvatarIKHelper::onLateUpdate>("OnLateUpdate")
        .Variable<&AvatarIKHelper::enableAnimatorIKCallback>("enableAnimatorIKCallback")
        .Variable<&AvatarIKHelper::onAvatarAnimatorIK>("OnAvatarAnimatorIK")
        .Variable<&AvatarIKHelper::enableAnimatorMoveCallback>("enableAnimatorMoveCallback")
        .Variable<&AvatarIKHelper::onAvatarAnimatorMove>("OnAvatarAnimatorMove");

    // The bone lookups have separate names, so a script picks one by name and not by the types of
    // its arguments.
    Class<AvatarHelper>(module, "AvatarHelper")
        .Function<&AvatarHelper::CombineToSkeleton>("CombineToSkeleton")
        .Function<&AvatarHelper::RemoveSkeletonSkinnedMeshRenderer>("RemoveSkeletonSkinnedMeshRenderer")
        .Function<&AvatarHelper::GetBonesFromSrcAndRoot>("GetBonesFromSrcAndRoot")
        .Function<&AvatarHelper::GetBonesFromSrcAndRootTrans>("GetBonesFromSrcAndRootTrans")
        .Function<&AvatarHelper::GetBonesFromRootTrans>("GetBonesFromRootTrans")
        .Constructor();

    // AttachToSkeleton gets the values true, 0 and false for its last three parameters. They have
    // to be given here because a pointer to a member function carries no default arguments; if the
    // C++ declaration has defaults of its own, both places have to be changed together.
    Class<AvatarSkeleton, Behaviour>(module, "AvatarSkeleton")
        .Function<&AvatarSkeleton::Init>("Init")
        .Function<&AvatarSkeleton::GetBonesFromSkinMeshRenderer>("GetBonesFromSkinMeshRenderer")
        .Function<&AvatarSkeleton::GetBoneFromName>("GetBoneFromName")
        .Function<&AvatarSkeleton::AttachToSkeleton>("AttachToSkeleton", Defaults(true, 0, false))
        .Function<&AvatarSkeleton::ClearAttachBySlot>("ClearAttachBySlot")
        .Function<&AvatarSkeleton::ClearAllAttach>("ClearAllAttach")
        .Variable<&AvatarSkeleton::IsAwakeInit>("IsAwakeInit")
        .Variable<&AvatarSkeleton::SkeletonDict>("SkeletonDict")
        .Variable<&AvatarSkeleton::SlotDict>("SlotDict")
        .Variable<&AvatarSkeleton::animator>("animator");
}

void Bind(Module& module) {
    BindRod(module);
    BindAvatar(module);
}

// The anonymous namespace gives Bind and bindings internal linkage, which lets the other binding
// files define the same names without a clash at link time.
const Bindings bindings("Gameplay", Bind);

} // namespace
} // namespace Game
