#pragma once

#include "game/core/events/Notification.h"
#include "game/tools/battle/FrameData.h"
#include "runtime/tether/LuaTable.h"

#include <memory>
#include <vector>

namespace Game {
class CBattle;
}

namespace Game::Tools::BattleDebugger {

/// Records the fish of a running battle once a tick, from the script battle's table or from the native
/// battle, for a debugging view to step back through. Main thread only.
///
///     recorder->Init(battle);
///     NotiCenter::AddStaticListener(BattleDebugData::kTickNotification, {recorder,
///     &BattleDebugData::RecordFrame});
class BattleDebugData {
public:
    /// The per-tick notification that RecordFrame takes: the tick as a 64-bit integer, then a text that the
    /// recorder does not read. The battle's owner sends it.
    static constexpr const char* kTickNotification = "BATTLE_DEBUG_TICK";

    /// Records from the script battle from now on. The other reference and the buffer stay.
    void Init(const Tether::LuaTable& luabattle);
    /// Records from the native battle from now on.
    void Init(std::shared_ptr<CBattle> battle);

    /// Adds a record for the tick unless `finished` is set. Throws CastError for a notification of other
    /// values, and StateError or CastError when the battle has no context or fish of the expected kind; no
    /// record is added then.
    void RecordFrame(const INotification& noti);

    /// The record `offset` steps back from the newest: 1 is the newest and the length the oldest. Null
    /// outside that range.
    const FrameData* GetFrame(int offset) const;
    int GetBufferLength() const { return static_cast<int>(framesBuffer.size()); }

    /// Empties the buffer and resumes recording; the seed and the battle references stay.
    void Clear();

    std::int32_t randSeed = 0;
    bool isLuaBattle = true;
    std::shared_ptr<CBattle> _battle;
    Tether::LuaTable _luabattle;
    /// Oldest first, without a limit.
    std::vector<FrameData> framesBuffer;
    /// While set, ticks are not recorded.
    bool finished = false;

private:
    FishData ReadFish() const;
};

} // namespace Game::Tools::BattleDebugger
