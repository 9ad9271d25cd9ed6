/*
 * Registers the marker component UIRaycastDrawline by name as a Behaviour.
 */
#include "game/ui/widgets/effects/UIRaycastDrawline.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<UIRaycastDrawline, Behaviour> registered("UIRaycastDrawline");
}
} // namespace Game
