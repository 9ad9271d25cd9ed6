/*
 * Searches for the mouth once on creation and keeps its transform; a later call searches again
 * only while that handle is empty, as when no bone was found.
 */
#include "game/gameplay/fish/FishInfo.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/extensions/Hierarchy.h"

namespace Game {
namespace {

const RegisterType<FishInfo, Behaviour> registered("FishInfo");

} // namespace

void FishInfo::Describe(TypeBuilder<FishInfo>& type) {
    type.Field<&FishInfo::TransMouth>("TransMouth");
}

void FishInfo::TryFindMouthHH() {
    if (TransMouth)
        return;
    if (const Handle<SceneObject> mouth = FindChildExt(Owner(), "HH_mouth"))
        TransMouth = &mouth->GetTransform();
}

} // namespace Game
