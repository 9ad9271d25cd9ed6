#include "game/tools/dev/DrawBones.h"

#include "engine/scene/types/RegisterType.h"

namespace Game::Tools {
namespace {

const RegisterType<DrawBones, Behaviour> registered("DrawBones");

} // namespace
} // namespace Game::Tools
