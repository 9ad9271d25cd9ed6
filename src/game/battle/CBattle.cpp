/*
 * Plays a battle as a strict sequence: Enter resets the gauge, timer and random stream, each step
 * turns a command or auto play's choice into forces and timers, and Exit closes the summary.
 * Within a step the fish decides first, then the rod's force is set, the body moves, and the
 * gauge, tension timer and quick-time event follow, so that the verdict sees the finished step.
 * The context, the fish's blackboard and the running event carry state from one step to the next.
 */
#include "game/battle/CBattle.h"

#include <algorithm>

namespace Game {
namespace {

// An index into InputLevel, 50 degrees by default. TickBattleQTE asks only for the right sign, so
// it needs an angle other than 0.
constexpr std::int32_t kAutoAnswerLevel = 3;

// Keeps the low 32 bits, so a value beyond that range wraps and is not capped.
std::int32_t Low32(FInt value) {
    return static_cast<std::int32_t>(value.i);
}

} // namespace

void CBattle::Enter(std::shared_ptr<CBattleContext> context) {
    if (!context || !context->currentFishObj)
        throw ArgumentError("a battle needs a context with a fish");
    // Nothing has changed before this point, so a rejected context leaves the previous battle as
    // it was.
    m_context = std::move(context);
    m_context->ULT_Current = 0;
    m_context->ULT_State = BATTLE_ULT_STATE::IDLE;
    Fish().blackboard.CurrentFailedTime = 0;
    Fish().blackboard.QteSuccessTime = 0;
    CBattleHelper::SetCRandomSeed(m_context->RandomSeed);

    Self_FailedTimeMS = FailedTimeMS;
    m_summary = {};
    m_qte.reset();
}

BattleResult CBattle::FixedExecute(BattleCommandByte cmd) {
    constexpr std::int32_t step = BATTLE_CONST::BATTLE_FIXEDTICK_MSec;
    return ExecuteLogic(step, GetContext().IsAutoFish ? AutoFishLogic(step) : CBattleHelper::DecodeCMD(cmd));
}

BattleResult CBattle::ExecuteLogic(std::int32_t deltaTimeMS, BattleInput input) {
    CBattleContext& context = GetContext();
    // Looked up before anything changes, so a bad level throws with the battle untouched. Level 3
    // to the left gives 50 * -1 = -50.
    const std::int32_t askedAngle = WrapMul(At(InputLevel, input.rodLevel), input.sign);
    // The step that begins a release still has the player's angle.
    const std::int32_t rodAngle = IsReleasing() ? 0 : askedAngle;
    if (input.ult && context.ULT_State == BATTLE_ULT_STATE::READY)
        ReleaseULT();

    // Written before the fish's logic, so that its states can read this step's input. The request
    // is then taken out of the context, so that it starts one event only.
    Fish().blackboard.IsHold = input.hold;
    Fish().TickLogic(deltaTimeMS);
    if (const auto request = std::exchange(context.QTE_CMD, std::nullopt))
        OnBattleQTE(*request);

    ApplyRod(rodAngle, input.hold);
    Fish().TickPhysic(deltaTimeMS);

    DrainGauge(deltaTimeMS);
    // FillGauge runs before the quick-time event is ticked, so a reward earned in this step can
    // make the ULT ready in the next step at the earliest.
    TickTension(deltaTimeMS, input.hold);
    FillGauge();
    TickBattleQTE(rodAngle, deltaTimeMS);
    return Judge();
}

// Holds the reel if one more step of it would not take the timer below 0: with 20 left and a cost
// of 30 it lets go. During a release reeling costs nothing, so it holds regardless.
BattleInput CBattle::AutoFishLogic(std::int32_t deltaTimeMS) const {
    return {
        .rodLevel = m_qte ? kAutoAnswerLevel : 0,
        .sign = m_qte && m_qte->QTE_Type == BATTLE_QTE_TYPE::LEFT ? -1 : 1,
        .hold = IsReleasing() || WrapSub(Self_FailedTimeMS, ReelTension(deltaTimeMS)) >= 0,
        .ult = GetContext().ULT_State == BATTLE_ULT_STATE::READY,
    };
}

void CBattle::Exit() {
    m_summary.LastFishPos = Fish().GetLogic_Pos();
    m_qte.reset();
}

CBattleContext& CBattle::GetContext() const {
    if (!m_context)
        throw StateError("no battle has been entered");
    return *m_context;
}

// The gauge is left as it is; DrainGauge runs it down and ends the release.
void CBattle::ReleaseULT() {
    m_context->ULT_State = BATTLE_ULT_STATE::RELEASE;
    Fish().fsm.NotifyEvent(BATTLE_FISH_MESSAGE::breakDash);
    ++m_summary.use_ULT_Ts;
}

void CBattle::ApplyRod(std::int32_t rodAngle, bool hold) {
    CFishingFish& fish = Fish();
    const RodPull pull = fish.GetLogic_GetRodForceByAngle(rodAngle);
    // The rod only resists: it never pulls harder than the fish swims.
    const std::int32_t elastic = Low32(FInt(pull.value) * m_context->rodElasticForce);
    fish.blackboard.Rodforce = Low32(FInt::Min(elastic, fish.GetLogic_FishForceValue()));
    fish.blackboard.RodAngle = rodAngle;

    // The sum may be negative: with no reel held and no rod force it is -6, which points away from
    // the rod's tip. With the reel held and a rod force of 30 it is 50, and a release at the
    // default settings makes that 50 * 1 + 10 = 60.
    const std::int32_t reel = hold ? iHoldReelForce : isNBGBattle ? 0 : iNotHoldReelForce;
    FInt total = FInt(reel) + fish.blackboard.Rodforce;
    // Rounding down turns the usual 1.5 into 1; recorded battles rely on that.
    if (IsReleasing())
        total = total * FloorToInt(m_context->ULT_ReelIncreaseCoefficient) + m_context->ULT_ForceAdditional;
    fish.SetLogic_SetRodForce(pull.dir, Low32(total));
}

void CBattle::DrainGauge(std::int32_t deltaTimeMS) {
    if (!IsReleasing())
        return;
    CBattleContext& context = *m_context;
    context.ULT_Current = Low32(context.ULT_Current - FInt(deltaTimeMS) * context.ULT_DecreasePerSec);
    // A gauge of exactly 0 is still releasing, and the release ends with the step that takes it
    // below.
    if (context.ULT_Current < 0) {
        context.ULT_Current = 0;
        context.ULT_State = BATTLE_ULT_STATE::IDLE;
    }
}

void CBattle::FillGauge() {
    CBattleContext& context = *m_context;
    // The gauge must pass the maximum: at 100000 of 100000 it stays idle, at 100001 it is ready.
    // While ready it is pinned to the maximum, which drops any surplus.
    if (context.ULT_State == BATTLE_ULT_STATE::IDLE && context.ULT_Current > context.ULT_Max)
        context.ULT_State = BATTLE_ULT_STATE::READY;
    if (context.ULT_State == BATTLE_ULT_STATE::READY)
        context.ULT_Current = context.ULT_Max;
}

void CBattle::TickTension(std::int32_t deltaTimeMS, bool hold) {
    // Clamped before the change and not after it, so that a value below 0 survives for Judge to
    // see. For the same reason the timer can stand above the full time until the next step.
    Self_FailedTimeMS = std::clamp(Self_FailedTimeMS, 0, FailedTimeMS);
    if (!hold) {
        const double relief = static_cast<double>(deltaTimeMS) * m_context->tensionModifier_NoReel;
        Self_FailedTimeMS = WrapAdd(Self_FailedTimeMS, FloorToInt(relief));
        Fish().blackboard.CurrentFailedTime = Self_FailedTimeMS;
    } else if (!IsReleasing()) {
        Self_FailedTimeMS = WrapSub(Self_FailedTimeMS, ReelTension(deltaTimeMS));
    }
}

// AutoFishLogic predicts with the same figure that TickTension takes off, so the two must keep
// sharing it.
std::int32_t CBattle::ReelTension(std::int32_t deltaTimeMS) const {
    return FloorToInt(static_cast<double>(deltaTimeMS) * m_context->tensionModifier_Reel *
                      m_context->tensionModifierUpRate);
}

// Any request ends the running event, even one of type NONE or one that arrives during a release,
// which starts nothing itself.
void CBattle::OnBattleQTE(const QTEcmd& qte) {
    m_qte.reset();
    if (qte.type != BATTLE_QTE_TYPE::NONE && !IsReleasing())
        m_qte = RunningQTE{qte.type, qte.maxTimeMS, qte.needTimeMS, qte.needTimeMS, qte.utlAddValue};
}

void CBattle::TickBattleQTE(std::int32_t rodAngle, std::int32_t deltaTimeMS) {
    if (!m_qte)
        return;
    const bool answered = m_qte->QTE_Type == BATTLE_QTE_TYPE::RIGHT ? rodAngle > 0 : rodAngle < 0;
    // Clamping first limits the regrowth to one step beyond the total. The need must fall below 0,
    // so a total of 100 with steps of 50 goes 50, 0, -50 and takes three answered steps.
    const std::int32_t need = FixedMath::Clamp(m_qte->QTE_NeedTimeMS, 0, m_qte->QTE_TotalNeedTimeMS);
    m_qte->QTE_NeedTimeMS = answered ? WrapSub(need, deltaTimeMS) : WrapAdd(need, deltaTimeMS);
    m_qte->QTE_TimeMS = WrapSub(m_qte->QTE_TimeMS, deltaTimeMS);

    if (answered) {
        // In single precision, unlike the timer's other changes.
        const float relief = m_context->tensionModifier_QTE * static_cast<float>(deltaTimeMS);
        // This comes after TickTension and before Judge, so an answer can lift a timer that
        // reeling has just taken below 0.
        Self_FailedTimeMS = WrapAdd(Self_FailedTimeMS, FloorToInt(relief));
    }
    // Completion is tested first, so an event answered in the very step that its time runs out
    // still counts.
    if (answered && m_qte->QTE_NeedTimeMS < 0)
        CompleteQTE();
    else if (m_qte->QTE_TimeMS <= 0)
        m_qte.reset();
}

void CBattle::CompleteQTE() {
    m_context->ULT_Current = WrapAdd(m_context->ULT_Current, m_qte->QTE_UtlAddValue);
    ++Fish().blackboard.QteSuccessTime;
    ++m_summary.QTEDone;
    m_qte.reset();
}

// The order ranks the results: a broken line beats a landing in the same step, and a landing beats
// the owner's break. The escape distance is compared in whole units, so with a limit of 100 a raw
// z of 100999 is still inside and 101000 is out.
BattleResult CBattle::Judge() const {
    const std::int64_t z = Fish().GetLogic_Pos().z;
    if (!isNBGBattle && Self_FailedTimeMS < 0)
        return BattleResult::FAIL_EXCESSIVE_TENSION;
    if (!isNBGBattle &&
        FloorToInt<std::int64_t>(static_cast<double>(z) / 1000) > m_context->fishEscapeDistance)
        return BattleResult::FAIL_SWAM_AWAY;
    // Reaching the distance is enough, since the body lets the fish come no nearer.
    if (z <= WrapMul(m_context->fishDeadDistance, FInt3::Precision))
        return BattleResult::SUCCESS;
    return m_context->ownerIsBreak ? BattleResult::FAIL_OTHER : BattleResult::NONE;
}

} // namespace Game
