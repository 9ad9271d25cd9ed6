#pragma once

#include "game/battle/CBattleContext.h"
#include "game/battle/CBattleSummary.h"

#include <array>

namespace Game {

/// A fishing battle, one command byte at a time, without scripts or a scene. The same context and commands
/// give the same battle on every machine. Main thread only, and one battle at a time: they share a random
/// stream.
class CBattle {
public:
    /// The full tension timer.
    static constexpr std::int32_t FailedTimeMS = 6000;

    /// A quick-time event under way.
    struct RunningQTE {
        BATTLE_QTE_TYPE QTE_Type;
        std::int32_t QTE_TimeMS;
        /// The time for which the rod must still answer. It grows back while the rod does not.
        std::int32_t QTE_NeedTimeMS;
        std::int32_t QTE_TotalNeedTimeMS;
        std::int32_t QTE_UtlAddValue;
    };

    /// Starts a battle, and the core random stream from the context's seed. Throws ArgumentError for a
    /// context without a fish.
    void Enter(std::shared_ptr<CBattleContext> context);

    /// One step of BATTLE_FIXEDTICK_MSec. Like all that follows, this throws StateError before Enter.
    BattleResult FixedExecute(BattleCommandByte cmd);

    /// The step itself. Throws RangeError for a rod level outside 0 to 4.
    BattleResult ExecuteLogic(std::int32_t deltaTimeMS, BattleInput input);

    /// Auto play: reels for as long as the line will hold, answers each quick-time event and uses each ULT.
    BattleInput AutoFishLogic(std::int32_t deltaTimeMS) const;

    /// Completes the summary.
    void Exit();

    CBattleContext& GetContext() const;
    const CBattleSummary& GetSummary() const { return m_summary; }
    const std::optional<RunningQTE>& GetQTE() const { return m_qte; }

    /// The rod's angle in degrees for each level of the command byte.
    std::array<std::int32_t, 5> InputLevel{0, 7, 25, 50, 75};
    std::int32_t iHoldReelForce = 20;
    std::int32_t iNotHoldReelForce = -6;

    /// A beginner's battle: the line cannot break or run out, and the fish cannot escape.
    bool isNBGBattle = false;

    /// The tension timer. The line breaks when it is below 0.
    std::int32_t Self_FailedTimeMS = FailedTimeMS;

private:
    CFishingFish& Fish() const { return *GetContext().currentFishObj; }
    bool IsReleasing() const { return GetContext().ULT_State == BATTLE_ULT_STATE::RELEASE; }

    void ReleaseULT();
    void ApplyRod(std::int32_t rodAngle, bool hold);
    void DrainGauge(std::int32_t deltaTimeMS);
    void FillGauge();
    void TickTension(std::int32_t deltaTimeMS, bool hold);
    std::int32_t ReelTension(std::int32_t deltaTimeMS) const;
    void OnBattleQTE(const QTEcmd& qte);
    void TickBattleQTE(std::int32_t rodAngle, std::int32_t deltaTimeMS);
    void CompleteQTE();
    BattleResult Judge() const;

    std::shared_ptr<CBattleContext> m_context;
    CBattleSummary m_summary;
    std::optional<RunningQTE> m_qte;
};

} // namespace Game
