/*
 * Registers LuaCoroutineMono as a Behaviour under that name during static initialization.
 */
#include "game/script/components/LuaCoroutineMono.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<LuaCoroutineMono, Behaviour> registered("LuaCoroutineMono");

} // namespace
} // namespace Game
