/*
 * Registers Empty4Raycast by name, with UI::Graphic as its base.
 */
#include "game/ui/widgets/effects/Empty4Raycast.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<Empty4Raycast, UI::Graphic> registered("Empty4Raycast");
}
} // namespace Game
