/*
 * Moves an object along a Slerp arc, one step a frame. Move records the end points, duration,
 * callback and random bend, then arms the flight; OnUpdate does nothing until then. A Move during
 * a flight replaces all of that state, the pending callback included.
 */
#include "game/ui/widgets/animated/ItemMove.h"

#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game {
namespace {
const RegisterType<ItemMove, Behaviour> registered("ItemMove");
}

void ItemMove::Describe(TypeBuilder<ItemMove>& type) {
    type.Field<&ItemMove::longTime>("longTime").Field<&ItemMove::R>("R");
}

void ItemMove::Move(const Handle<SceneObject>& start, const Handle<SceneObject>& end, float time,
                    Action callBackIn, int r) {
    startPos = start->GetTransform().Position();
    endPos = end->GetTransform().Position();
    callBack = std::move(callBackIn);
    longTime = time;
    R = r;
    // A script's r may be any integer; 100 r is kept within an int.
    constexpr std::int64_t kWidest = std::numeric_limits<int>::max();
    const auto reach = static_cast<int>(std::clamp<std::int64_t>(100LL * r, -kWidest, kWidest));
    deltaDis = {0, static_cast<float>(random.Range(-reach, reach)), 0};
    t = 0;
    canRun = true;
}

void ItemMove::OnUpdate() {
    if (!canRun)
        return;
    // A longTime of 0 or less adds 2, which ends the flight in this update and avoids the
    // division. Otherwise a 0.1 s frame of a 0.5 s flight adds 0.2.
    t += longTime > 0 ? Time::Delta() / longTime : 2;
    const float along = std::clamp(t, 0.0f, 1.0f);
    if (R != 0) {
        // A deltaDis.y of 50 puts the centre 50 below the middle. Slerp works on vectors from that
        // centre, so it is added back afterwards.
        centerPos = (startPos + endPos) / 2 - deltaDis;
        GetTransform().SetPosition(Vector3::Slerp(startPos - centerPos, endPos - centerPos, along) +
                                   centerPos);
    } else {
        GetTransform().SetPosition(Vector3::Slerp(startPos, endPos, along));
    }
    if (t > 1) {
        canRun = false;
        t = 0;
        // The state is reset and the delegate copied first, so that the callback may itself call
        // Move.
        if (const Action done = callBack)
            done();
    }
}

} // namespace Game
