/*
 * Registers the component that lists a model's parts, and describes its handles by name so that a
 * template can fill them in.
 */
#include "game/gameplay/fish/EntityResInfo.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<EntityResInfo, Component> registered("EntityResInfo");

} // namespace

void EntityResInfo::Describe(TypeBuilder<EntityResInfo>& type) {
    type.Field<&EntityResInfo::boxcollider>("boxcollider")
        .Field<&EntityResInfo::ColliderCallback>("ColliderCallback")
        .Field<&EntityResInfo::animator>("animator");
}

} // namespace Game
