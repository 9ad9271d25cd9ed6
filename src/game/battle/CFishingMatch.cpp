/*
 * Plays a battle from settings alone and logs how it ended. The table rows become a context, the
 * battle enters it, and commands are fed in until a step gives a result or the count runs out. The
 * digest grows alongside, step by step.
 */
#include "game/battle/CFishingMatch.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/battle/BattleDigest.h"
#include "game/battle/CBattle.h"
#include "game/datapool/DataPoolProxy.h"
#include "game/datapool/DataPoolVariable.h"

#include <fmt/format.h>

namespace Game {
namespace {

struct Ending {
    BattleResult result;
    /// The steps before the one that brought the result.
    std::int64_t steps;
    // Includes the step that brought the result.
    BattleDigest digest;
};

std::shared_ptr<DataPoolVariable> FindRow(const std::string& table, std::int32_t id) {
    auto row = DataPoolProxy::Instance()->FindByKey(E_DATA_POOL::MAIN, table, id);
    if (!row)
        throw RangeError(Format("the table \"{0}\" has no row {1}", table, id));
    return row;
}

std::shared_ptr<CBattleContext> MakeContext(const CFishingMatchSetting& setting) {
    const auto fishery = FindRow(CFishingMatch::kFisheryTable, setting.FisheryID);
    const auto fish = FindRow(CFishingMatch::kFishTable, setting.FishID);
    auto context = std::make_shared<CBattleContext>();
    context->Init(*fishery, *fish);
    // Init does not touch the seed or the auto flag, but both must be set before the battle is
    // entered, since Enter seeds the random stream from the context.
    context->RandomSeed = setting.RandomSeed;
    context->IsAutoFish = setting.Autofish;
    return context;
}

Ending Play(CBattle& battle, const CFishingMatchSetting& setting) {
    // A list takes precedence over MaxFrame, even an empty one, which plays no step. Under auto
    // play its commands are ignored, but its length still limits the battle. A negative MaxFrame
    // counts as 0.
    const std::int64_t count = setting.cmdList ? std::ssize(*setting.cmdList) : std::max(setting.MaxFrame, 0);
    BattleDigest digest;
    for (std::int64_t step = 0; step < count; ++step) {
        const BattleResult result = battle.FixedExecute(setting.cmdList ? (*setting.cmdList)[step] : 0);
        digest.Add(battle, result);
        // A result in the third step returns 2, so the logged time is that of two steps.
        if (result != BattleResult::NONE)
            return {result, step, digest};
    }
    return {BattleResult::NONE, count, digest};
}

void LogSummary(const Ending& ending, const CBattleSummary& summary, bool withDigest) {
    // Indexed by the number of the BattleResult, so the texts must keep to the enum's order.
    constexpr std::array kResultTexts{"", "FAIL_EXCESSIVE_TENSION", "FAIL_SWAM_AWAY", "SUCCESS",
                                      "FAIL_OTHER"};
    Log::Info("=====Result:============");
    Log::Info(Format("Result:{0}\n"
                     "Time: {1} ms\n"
                     "FISH POS: x={2} z={3} \n"
                     "QTEDone: {4} times\n"
                     "use_ULT_Ts: {5} times\n",
                     kResultTexts[static_cast<int>(ending.result)],
                     ending.steps * BATTLE_CONST::BATTLE_FIXEDTICK_MSec, summary.LastFishPos.x,
                     summary.LastFishPos.z, summary.QTEDone, summary.use_ULT_Ts));
    if (withDigest)
        Log::Info(fmt::format("Digest: {:016x}", ending.digest.value));
    Log::Info("========================");
}

} // namespace

BattleResult CFishingMatch::Run(const CFishingMatchSetting& setting) {
    CBattle battle;
    battle.Enter(MakeContext(setting));
    const Ending ending = Play(battle, setting);
    // Exit must come before the log, because it records the fish's last position in the summary.
    battle.Exit();
    LogSummary(ending, battle.GetSummary(), setting.LogDigest);
    return ending.result;
}

} // namespace Game
