/*
 * Plays whole battles step by step and checks how they end. The fixture's tests enter a battle
 * with a still fish, set timers, positions and requests directly on the battle and its context,
 * and then step it with a command byte. The recorded battles instead feed a repeating list of
 * commands, fold the state after each step into a digest, and compare it with a stored value. The
 * battle and the test work on the same context, so a field written between two steps counts from
 * the next step on.
 */
#include "game/battle/BattleDigest.h"
#include "support/game/LongBattle.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using enum BattleResult;

constexpr BattleCommandByte kReel = 0x02;
constexpr BattleCommandByte kReelWithULT = 0x03;
constexpr BattleCommandByte kRodRight = 0x44;

/// A battle against a fish without an AI, on a reel that does not move it.
class CBattleTest : public testing::Test {
protected:
    CBattleTest() {
        context->Fish_AI = 0;
        context->InitFishCurrentParam();
        battle.iHoldReelForce = battle.iNotHoldReelForce = 0;
        battle.Enter(context);
    }

    // Expects each step but the last to leave the battle undecided, and returns the result of the
    // last one for the caller to judge. It plays at least one step, even for a count of zero.
    BattleResult Play(int steps, BattleCommandByte command) {
        for (; steps > 1; --steps)
            EXPECT_EQ(battle.FixedExecute(command), NONE);
        return battle.FixedExecute(command);
    }

    std::shared_ptr<CBattleContext> context = std::make_shared<CBattleContext>();
    CBattle battle;
};

TEST_F(CBattleTest, TheLineBreaksOnlyBelowZero) {
    // 150 steps of holding bring the timer to exactly 0, which the battle survives; the next step
    // takes it below zero and the line breaks.
    EXPECT_EQ(Play(150, kReel), NONE);
    EXPECT_EQ(battle.Self_FailedTimeMS, 0);
    EXPECT_EQ(Play(1, kReel), FAIL_EXCESSIVE_TENSION);
}

TEST_F(CBattleTest, ResultsHaveTheirBoundsAndTheirOrder) {
    struct Case {
        int z;
        int timer;
        bool beginner;
        BattleResult result;
    };
    // The owner's break stays set for all rows, so a row that meets no other condition ends with
    // FAIL_OTHER. That makes it the lowest in rank: a broken line comes before swimming away and
    // landing, and both of those come before the break.
    context->ownerIsBreak = true;
    for (const Case& row : {Case{101'000, 0, false, FAIL_EXCESSIVE_TENSION},
                            {4000, 0, false, FAIL_EXCESSIVE_TENSION},
                            {101'000, 40, false, FAIL_SWAM_AWAY},
                            {100'999, 40, false, FAIL_OTHER},
                            {4001, 40, false, FAIL_OTHER},
                            {4000, 40, false, SUCCESS},
                            {101'000, 0, true, FAIL_OTHER},
                            {4000, 0, true, SUCCESS}}) {
        context->currentFishObj->SetLogic_InitPos({0, 0, row.z});
        // The step takes its time off before the check, so 40 still passes and 0 does not. In a
        // beginner's battle neither the timer nor the distance of 101'000 loses the fight.
        battle.Self_FailedTimeMS = row.timer;
        battle.isNBGBattle = row.beginner;
        EXPECT_EQ(Play(1, kReel), row.result) << row.z << " " << row.timer;
    }
}

TEST_F(CBattleTest, AnAnsweredQTEFillsTheGaugeAndTheULTEasesTheFight) {
    const QTEcmd request{BATTLE_QTE_TYPE::RIGHT, 1300, 500, context->ULT_Max + 1};
    context->QTE_CMD = request;
    // The answer must be held for 500 ms. Twelve steps of 40 ms make 480, and the thirteenth makes
    // 520 and completes it.
    Play(12, kRodRight);
    EXPECT_EQ(battle.GetSummary().QTEDone, 0);
    Play(1, kRodRight);
    EXPECT_EQ(battle.GetSummary().QTEDone, 1);

    context->QTE_CMD = request;
    // The gauge is full after the answer, but this step only reaches READY and the new request
    // stays open. The ULT starts during the next call.
    Play(1, kReelWithULT);
    EXPECT_EQ(context->ULT_State, BATTLE_ULT_STATE::READY) << "the press came a step too early";
    EXPECT_TRUE(battle.GetQTE());

    const int timer = battle.Self_FailedTimeMS;
    battle.iHoldReelForce = 4;
    context->QTE_CMD = request;
    // The command turns the rod right, reels and presses the ULT at once. The ULT drops the open
    // request, stops the timer from falling while the player holds, and keeps the rod angle at 0
    // despite the turned rod.
    Play(2, kRodRight | kReelWithULT);
    EXPECT_EQ(battle.GetSummary().use_ULT_Ts, 1);
    EXPECT_FALSE(battle.GetQTE());
    EXPECT_EQ(battle.Self_FailedTimeMS, timer);
    EXPECT_EQ(context->currentFishObj->blackboard.RodAngle, 0);
    EXPECT_NEAR(context->currentFishObj->GetLogic_Velocity().magnitude(), 14'000, 20);
}

TEST_F(CBattleTest, RefusesABadLevelAndABattleWithoutAFish) {
    // Level 4 is the highest that a battle accepts. The other two cases are a battle that was
    // never entered and a context on which InitFishCurrentParam was not called, so that it has no
    // fish.
    EXPECT_THROW(battle.ExecuteLogic(40, {.rodLevel = 5}), RangeError);
    EXPECT_THROW(CBattle().FixedExecute(0), StateError);
    EXPECT_THROW(CBattle().Enter(std::make_shared<CBattleContext>()), ArgumentError);
}

struct Recording {
    enum Kind { Default, Long, Beginner, Auto };

    Kind kind;
    std::uint32_t seed;
    /// Each is held for ten steps, and the list repeats.
    std::vector<BattleCommandByte> commands;
    /// The step at which the owner breaks the battle off.
    int lastStep;

    BattleResult result;
    int qtesDone;
    int ults;
    std::uint64_t digest;
};

// Enters the battle in the way its kind asks for and returns the context, so that the caller can
// set the owner's break. The local pointer ends with its block, so the reference lasts only as
// long as the battle keeps the context. A Default recording uses its seed for the trace alone.
CBattleContext& Enter(CBattle& battle, const Recording& recording) {
    if (recording.kind == Recording::Default) {
        const auto context = std::make_shared<CBattleContext>();
        context->InitFishCurrentParam();
        battle.Enter(context);
    } else {
        Testing::EnterLongBattle(battle, recording.seed).IsAutoFish = recording.kind == Recording::Auto;
    }
    battle.isNBGBattle = recording.kind == Recording::Beginner;
    return battle.GetContext();
}

// A change to any of these digests is a change to the rules that other machines play by. Every ULT here makes
// the fish jump, and the last three recordings also let quick-time events expire.
TEST(RecordedBattles, ReplayToTheLastRawUnit) {
    // The bytes follow the command encoding: 0x82 is level 0 with hold, and 0x17 is level 3 with
    // sign 1, hold and ult.
    const Recording recordings[] = {
        {Recording::Default, 1, {0x82}, 3000, SUCCESS, 0, 0, 0x884eab47c0e5d663},
        {Recording::Long, 2, {0x82}, 3000, FAIL_EXCESSIVE_TENSION, 0, 0, 0xf30ae766031c477d},
        {Recording::Auto, 4, {0x00}, 3000, SUCCESS, 47, 15, 0xc6699f1451ba6889},
        {Recording::Auto, 9, {0x00}, 500, FAIL_OTHER, 9, 3, 0x15aa40665fae935b},
        {Recording::Long, 3, {0x80}, 3000, FAIL_SWAM_AWAY, 0, 0, 0xa127b1ef75dad340},
        {Recording::Long,
         6,
         {0x17, 0x17, 0x14, 0x43, 0x23, 0x08, 0x0B},
         3000,
         FAIL_EXCESSIVE_TENSION,
         7,
         2,
         0x34d294d05a21fdf6},
        {Recording::Beginner, 8, {0x82, 0x0F, 0x0F, 0x80}, 3000, SUCCESS, 17, 5, 0x6a5d7b1904bb3f3e},
    };
    for (const Recording& recording : recordings) {
        SCOPED_TRACE(recording.seed);
        CBattle battle;
        CBattleContext& context = Enter(battle, recording);
        BattleDigest digest;
        BattleResult result = NONE;
        // The loop has no bound of its own; the owner's break at lastStep ends a battle that
        // nothing else decides, as in the row with 500 steps.
        for (int step = 0; result == NONE; ++step) {
            context.ownerIsBreak = step == recording.lastStep;
            // Step 25 takes the third command of a longer list, and a list of seven starts again
            // at step 70.
            result = battle.FixedExecute(recording.commands[step / 10 % recording.commands.size()]);
            digest.Add(battle, result);
        }
        EXPECT_EQ(result, recording.result);
        EXPECT_EQ(battle.GetSummary().QTEDone, recording.qtesDone);
        EXPECT_EQ(battle.GetSummary().use_ULT_Ts, recording.ults);
        EXPECT_EQ(digest.value, recording.digest);
    }
}

} // namespace
} // namespace Game
