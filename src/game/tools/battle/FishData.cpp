#include "game/tools/battle/FishData.h"

#include "base/text/Format.h"
#include "game/battle/fish/CFishingFish.h"
#include "game/gameplay/fish/FishEntity.h"
#include "runtime/tether/LuaTable.h"

#include <cmath>
#include <limits>

namespace Game::Tools::BattleDebugger {
namespace {

std::int32_t ReadAI(const Tether::LuaTable& fish) {
    const Value ai = fish.Get("AI");
    const double number = ai.IsNumber() ? ai.AsDouble() : std::nan("");
    if (!(number == std::trunc(number) && number >= std::numeric_limits<std::int32_t>::min() &&
          number <= std::numeric_limits<std::int32_t>::max()))
        throw CastError(Format("the fish's \"AI\" holds {0}, not a 32-bit integer", ai.ToString()));
    return static_cast<std::int32_t>(number);
}

} // namespace

FishData FishData::Create(const CFishingFish& fish) {
    const FishForce force = fish.GetLogic_FishForce();
    return {.AI = fish.AI, .FishForceDir = force.dir, .FishForceSize = force.size};
}

FishData FishData::Create(const Tether::LuaTable& fish) {
    const Handle<FishEntity> entity = fish.Get<Handle<FishEntity>>("FishEntity");
    if (!entity)
        throw CastError("the fish's \"FishEntity\" holds no fish entity");
    return {.AI = ReadAI(fish),
            .FishForceDir = entity->Logic_GetFishForceDir(),
            .FishForceSize = entity->Logic_GetFishForceValue()};
}

} // namespace Game::Tools::BattleDebugger
