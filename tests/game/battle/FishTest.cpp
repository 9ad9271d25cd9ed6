/*
 * Checks what a fish decides and how it carries the decision out. The behaviour functions read a
 * blackboard and return a command, changing the board's counters as they go; CFishingFish runs
 * such decisions through its state machine, with a logic tick that may change the state and a
 * physics tick that moves the body.
 */
#include "game/battle/CBattleContext.h"
#include "game/battle/fish/FishBehaviour.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace testing;

TEST(FishBehaviour, OpensWithALongRunThatGrowsWithTheDistance) {
    CBlackboard board;
    board.FishPos = {0, -1000, 30000};
    // An unknown AI number gives a command of type NONE and does not use up the opening run, which
    // the next call still finds on the same board.
    EXPECT_EQ(FishBehaviour::AI(117, board).type, "NONE");
    const FishCommand command = FishBehaviour::AI(116, board);
    EXPECT_EQ(std::tuple(command.type, command.timeMS, command.dir, command.force),
              std::tuple("DASH", 4000, -5, 32));
}

TEST(FishBehaviour, ACrushIsStrongOnlyOnASlackLineAwayFromThePlayer) {
    struct Case {
        bool hold;
        std::int64_t z;
        int force;
        int urgeLeft;
    };
    // The strong crush needs both a slack line and a z above 10. On a slack line the urge of 30
    // falls to 0 even when the crush is weak, while on a held line it grows to 40 instead.
    for (const Case& row : {Case{false, 11, 30, 0}, {false, 10, 13, 0}, {true, 11, 13, 40}}) {
        CBlackboard board;
        board.t_jumptimes = 1;
        board.t_chooseCrush = 30;
        board.IsHold = row.hold;
        board.FishPos.z = row.z;
        const FishCommand command = FishBehaviour::AI_116(board);
        EXPECT_EQ(command.force, row.force) << row.z;
        EXPECT_EQ(board.t_chooseCrush, row.urgeLeft);
        // The angle is random within the range, so the test checks its bounds instead of a value.
        EXPECT_THAT(command.dir, AllOf(Ge(60), Le(80))) << "the middle counts as left";
        EXPECT_EQ(command.qte, (QTEcmd{BATTLE_QTE_TYPE::LEFT, 1300, 500, board.t_addPower}));
    }
}

TEST(CFishingFish, MeetsTheULTWithOneMotionlessJumpAndThenWithWeakDashes) {
    CBattleContext context;
    context.InitFishCurrentParam();
    CFishingFish& fish = *context.currentFishObj;
    // Counts the steps spent in a state. The opening tick may be the one that enters the state and
    // is not counted, and a state not reached by then gives 0. The rod pulls again in each step
    // because its force lasts for one physics tick.
    const auto stepsIn = [&](std::string_view state) {
        int steps = 0;
        for (fish.TickLogic(40); fish.fsm.currStateName() == state; ++steps) {
            fish.SetLogic_SetRodForce(FInt3::right, 1);
            fish.TickPhysic(40);
            fish.TickLogic(40);
        }
        return steps;
    };

    // One tick first, so that the fish has begun to act before the ULT interrupts it.
    fish.TickLogic(40);
    context.ULT_State = BATTLE_ULT_STATE::RELEASE;
    fish.fsm.NotifyEvent(BATTLE_FISH_MESSAGE::breakDash);
    EXPECT_TRUE(fish.blackboard.breakDash);
    EXPECT_EQ(stepsIn("Jump"), 26);
    // The rod pulled in all 26 steps of the jump, yet the fish has not moved; the dash after it
    // does move.
    EXPECT_EQ(fish.GetLogic_Pos(), context.fishInitPos);
    EXPECT_FALSE(fish.blackboard.breakDash);

    EXPECT_EQ(stepsIn("Dash"), 13);
    EXPECT_EQ(fish.GetLogic_FishForceValue(), 21);
    EXPECT_NE(fish.GetLogic_Pos(), context.fishInitPos);
}

TEST(CSubBlackboard, StoresTheDefaultOfANameThatIsRead) {
    CSubBlackboard<int> board;
    EXPECT_EQ(board.Get("b"), 0);
    EXPECT_EQ(board.Get("a", 7), 7);
    board.Set("b", 3);
    EXPECT_EQ(board.Get("a", 9), 7);
    // The order is that of first use, not of the keys: reading b stored it first, and setting it
    // later kept its place.
    EXPECT_THAT(std::vector(board.begin(), board.end()), ElementsAre(Pair("b", 3), Pair("a", 7)));
}

} // namespace
} // namespace Game
