#include "game/tools/dev/DemoShadowEnable.h"

#include "engine/scene/types/RegisterType.h"

namespace Game::Tools {
namespace {

const RegisterType<DemoShadowEnable, Behaviour> registered("CorvidDemo.DemoShadowEnable");

} // namespace
} // namespace Game::Tools
