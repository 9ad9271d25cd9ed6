/*
 * Registers the click relay by name, with Component as its base.
 */
#include "game/gameplay/fish/EntityColliderCallback.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<EntityColliderCallback, Component> registered("EntityColliderCallback");

} // namespace
} // namespace Game
