/*
 * Registers a plain data holder and describes its four fields by name. The strings are separate
 * from the member names, so a renamed member can keep the name it is described under.
 */
#include "game/ui/widgets/effects/FishCollectionHelper.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<FishCollectionHelper, Behaviour> registered("FishCollectionHelper");
} // namespace

void FishCollectionHelper::Describe(TypeBuilder<FishCollectionHelper>& type) {
    type.Field<&FishCollectionHelper::left>("left")
        .Field<&FishCollectionHelper::right>("right")
        .Field<&FishCollectionHelper::CameraZoomInDefaultPosition>("CameraZoomInDefaultPosition")
        .Field<&FishCollectionHelper::CameraZoomInDefaultRotation>("CameraZoomInDefaultRotation");
}

} // namespace Game
