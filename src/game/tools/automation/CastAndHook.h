#pragma once

#include "base/Value.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

#include <array>
#include <optional>

namespace Game::Tools {

/// The cast-and-hook bot: sends the cast and hook requests through the scripts' "NetworkMgr", over and over,
/// following the driver's list of steps. The log scanner (DebugMsg) hands it each cast reply; it hooks at
/// once and casts again at the end of the frame. Main thread only.
///
/// Only integer literals, and a cast flag that is an integer or a plain quoted text, are pasted into the
/// snippets: the values come from the driver and from server data.
class CastAndHook final : public Behaviour {
public:
    static void Describe(TypeBuilder<CastAndHook>& type);

    /// spotId, rodId, sceneId, isActivitySpot and isLimitedSpot of the step, the last two "1" or "0".
    std::array<std::optional<std::string>, 5> castArg;
    std::int32_t fishTimesTotal = 0;
    std::int32_t fishTimesCur = 0;
    std::string castFlag;
    std::int32_t arrayIndex = 0;
    Value::List executeArray;
    std::string energyCostId;
    std::optional<std::vector<std::string>> targetIdList;
    std::optional<std::vector<std::string>> ignoreIdList;
    std::string tpId;

    /// Starts over with the steps, loading and casting the first. Throws for a malformed step.
    void Start(const Value& steps);
    void Cast();
    void Hook(std::int32_t result);
    void SaveLimitedSpotEnergyCostIdEnergyCostId();
    /// Loads the step at arrayIndex and casts.
    void ExecuteNext();
    /// Skips the step, logging why, when the flag is not one that can be pasted.
    void HookAndCastAgain(const std::string& flag);

    std::string GetLuaCodeCast() const;
    std::string GetLuaCodeHook(const std::string& flag, std::int32_t result) const;
    std::string GetLuaCodeSaveLimitedSpotEnergyCostId() const;

    /// An integer literal, or a double-quoted text without quote, backslash or line break inside.
    static bool IsSafeCastFlag(std::string_view flag);

private:
    Routine HookAndCastAgainCoroutine();
};

} // namespace Game::Tools
