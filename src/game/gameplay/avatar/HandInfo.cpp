/*
 * Keeps the hand mesh's captured bones apart from those it is bound to now, so that it can be
 * rebound to one rod after another by the captured names.
 */
#include "game/gameplay/avatar/HandInfo.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/log/CLogger.h"
#include "game/gameplay/avatar/AvatarHelper.h"
#include "game/gameplay/avatar/RodController.h"

namespace Game {
namespace {

const RegisterType<HandInfo, Behaviour> registered("HandInfo");

} // namespace

void HandInfo::Describe(TypeBuilder<HandInfo>& type) {
    type.Field<&HandInfo::SMR>("SMR");
}

void HandInfo::CaptureBones() {
    if (SMR)
        SMRbones = SMR->bones;
}

void HandInfo::SetBones(std::vector<Handle<Transform>> bones) {
    if (SMR)
        SMR->bones = std::move(bones);
}

void HandInfo::SetBonesByController(const Handle<RodController>& rc) {
    if (!SMR || SMRbones.empty())
        return;
    // Matches from SMRbones, not from the renderer's current bones: a slot left empty by one rod
    // still has its name for the next. The rod's handBoneDict must be filled first, which InitRod
    // does.
    SMR->bones = AvatarHelper::MatchBones(SMRbones, [&](const std::string& name) {
        const auto found = rc->handBoneDict.find(name);
        return found == rc->handBoneDict.end() ? nullptr : found->second;
    });
}

bool HandInfo::IsBoneEmpty() const {
    return !SMR || SMR->bones.empty();
}

} // namespace Game
