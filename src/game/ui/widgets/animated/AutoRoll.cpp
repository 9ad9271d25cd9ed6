/*
 * Scrolls a list while the pointer is near the top or bottom of the screen, one step of moveSpeed
 * for each update.
 */
#include "game/ui/widgets/animated/AutoRoll.h"

#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"

#include <algorithm>

namespace Game {
namespace {
const RegisterType<AutoRoll, Behaviour> registered("AutoRoll");
}

void AutoRoll::Describe(TypeBuilder<AutoRoll>& type) {
    type.Field<&AutoRoll::openAutoRoll>("openAutoRoll")
        .Field<&AutoRoll::moveSpeed>("moveSpeed")
        .Field<&AutoRoll::topEdgeDistance>("topEdgeDistance")
        .Field<&AutoRoll::bottomEdgeDistance>("bottomEdgeDistance");
}

void AutoRoll::OnUpdate() {
    if (!openAutoRoll || !scroll)
        return;
    const float y = Input::MousePosition().y;
    // Both limits are compared with the same y: with a bottom of 100 and a top of 900, 950 gives
    // moveSpeed and 50 gives -moveSpeed.
    speed = y <= bottomEdgeDistance ? -moveSpeed : y >= topEdgeDistance ? moveSpeed : 0;
    const float position = scroll->NormalizedPosition().y;
    // A position outside 0 to 1 is left alone; otherwise the step is cut at the end, so 0.95 plus
    // 0.1 gives 1.
    if (speed != 0 && position >= 0 && position <= 1)
        scroll->SetNormalizedPosition(1, std::clamp(position + speed, 0.0f, 1.0f));
}

} // namespace Game
