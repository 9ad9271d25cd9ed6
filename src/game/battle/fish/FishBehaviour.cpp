/*
 * Chooses a fish's next command from its blackboard alone. Each run of AI_116 first resets the
 * tuning values, then makes three random draws and lets two urges grow, and only then picks a
 * branch: the opening run, the answer to the ULT, or the fight. The urges and t_jumptimes carry
 * over from one command to the next, so the same situation can lead to different commands. Adding,
 * dropping or reordering a draw shifts all later results of the shared random stream.
 */
#include "game/battle/fish/FishBehaviour.h"

#include "game/battle/CBattleHelper.h"

namespace Game::FishBehaviour {
namespace {

constexpr std::int32_t kOpeningTimeMS = 4000;
constexpr std::int32_t kOpeningAngle = -5;
constexpr std::int32_t kAddAngle = 50;
constexpr std::int32_t kReactionTimeMS = 800;

// Raw units, so a hundredth of a whole one; recorded battles rely on that.
constexpr std::int64_t kNearDistance = 10;

// The values double as signs: side * kAddAngle gives -50 or 50.
enum Side { Left = -1, Right = 1 };

/// A left angle is drawn from its own, negative range: negating a right one would give other battles.
std::int32_t DrawAngle(Side side, std::int32_t least, std::int32_t most) {
    return side == Right ? CBattleHelper::CRandomRange(least, most)
                         : CBattleHelper::CRandomRange(-most, -least);
}

FishCommand Dash(std::int32_t timeMS, std::int32_t dir, std::int32_t force) {
    return FishCommand::Create(FishCommandConst::DASH, timeMS, dir, force);
}

/// A dash that asks the player to pull the other way for a part of its time.
FishCommand DashWithQTE(const CBlackboard& board, std::int32_t timeMS, std::int32_t dir, std::int32_t force) {
    // A positive angle runs to the right, so the QTE asks for LEFT, and the other way round.
    const auto against = dir > 0 ? BATTLE_QTE_TYPE::LEFT : BATTLE_QTE_TYPE::RIGHT;
    return FishCommand::Create(FishCommandConst::DASH, timeMS, dir, force,
                               QTEcmd{against, timeMS, board.t_doTimeMS, board.t_addPower});
}

void Tune(CBlackboard& board) {
    board.t_addZandForce = 6;
    board.t_addZandCrushForce = 15;
    board.t_step = 10;
    board.t_commonTimeMS = Sec_Half;
    board.t_doTimeMS = Sec_Half;
    // 500 + 800 = 1300 ms, so the dash outlasts the 500 ms that its QTE is given.
    board.t_crushTimeMS = board.t_doTimeMS + kReactionTimeMS;
    board.t_addTimeMS = Sec_Half + kReactionTimeMS;
}

// All three draws are made for every command, even when the chosen branch uses none of them.
void TakeStock(CBlackboard& board) {
    board.t_crushRandom = CBattleHelper::CRandomRange(10, 40);
    board.t_addRandom = CBattleHelper::CRandomRange(30, 50);
    board.t_addPower = CBattleHelper::CRandomRange(33, 50);

    // Raw length to whole units, rounded down: 12345 becomes 12, which gives a t_zandForce of 6 +
    // 12 = 18 and a t_zandCrushForce of 15 + 12 = 27.
    const auto rawDistance = static_cast<float>(FixedMath::SqrtLong(board.FishPos.sqrMagnitudeLong2D()));
    const std::int32_t distance = FloorToInt(rawDistance / 1000.0f);
    board.t_zandForce = board.t_addZandForce + distance;
    board.t_zandCrushForce = board.t_addZandCrushForce + distance;

    board.t_chooseCrush = WrapAdd(board.t_chooseCrush, board.t_step);
    board.t_chooseAdd = WrapAdd(board.t_chooseAdd, board.t_step);
}

FishCommand EndureULT(CBlackboard& board, Side side) {
    // One jump for each ULT: the 2 blocks another until AI_116 sees the ULT idle and puts the 1
    // back.
    if (board.t_jumptimes == 1) {
        board.t_jumptimes = 2;
        return FishCommand::Create(FishCommandConst::JUMP, Sec_One);
    }
    const std::int32_t dir = DrawAngle(side, 30, 40);
    // Multiplying before the integer division keeps the fraction: 6 * 18 / 10 is 10, while 6 / 10
    // alone would be 0.
    return Dash(Sec_Half, dir, 6 * board.t_zandForce / 10);
}

FishCommand Fight(CBlackboard& board, Side side) {
    const bool runsFree = !board.IsHold && board.FishPos.z > kNearDistance;
    // The urge grows by 10 a command and the threshold is drawn anew each time, so an urge of 20
    // can pass at 15 and fail at 35. Crushing is tested first, and t_chooseAdd keeps its value
    // meanwhile.
    if (board.t_chooseCrush >= board.t_crushRandom) {
        // Only a slack line satisfies the urge: a fish that is being reeled crushes again and again.
        if (!board.IsHold)
            board.t_chooseCrush = 0;
        // A crush heads for the opposite side: a fish on the right draws from -80 to -60. At a
        // crush force of 27 it swims with 54 when free and 25 otherwise.
        const std::int32_t dir = DrawAngle(side == Right ? Left : Right, 60, 80);
        return DashWithQTE(board, board.t_crushTimeMS, dir,
                           runsFree ? 2 * board.t_zandCrushForce : board.t_zandCrushForce - 2);
    }
    if (board.t_chooseAdd >= board.t_addRandom) {
        board.t_chooseAdd = 0;
        return DashWithQTE(board, board.t_addTimeMS, side * kAddAngle,
                           board.t_zandForce + (runsFree ? 3 : -2));
    }
    const std::int32_t dir = DrawAngle(side, 60, 80);
    return Dash(board.t_commonTimeMS, dir, board.t_zandForce + (runsFree ? 0 : -2));
}

} // namespace

FishCommand AI(std::int32_t id, CBlackboard& blackboard) {
    return id == 116 ? AI_116(blackboard) : FishCommand::NONE;
}

FishCommand AI_116(CBlackboard& blackboard) {
    // Tune has to come first, because TakeStock reads the step and the base forces that it sets.
    Tune(blackboard);
    TakeStock(blackboard);
    if (blackboard.t_jumptimes == 0) {
        blackboard.t_jumptimes = 1;
        return Dash(kOpeningTimeMS, kOpeningAngle, 9 * blackboard.t_zandForce / 10);
    }

    // An x of exactly 0 counts as left.
    const Side side = blackboard.FishPos.x > 0 ? Right : Left;
    if (blackboard.ULT_State == BATTLE_ULT_STATE::RELEASE)
        return EndureULT(blackboard, side);
    // Any ULT state other than RELEASE and IDLE leaves the jump count as it is.
    if (blackboard.ULT_State == BATTLE_ULT_STATE::IDLE)
        blackboard.t_jumptimes = 1;
    return Fight(blackboard, side);
}

} // namespace Game::FishBehaviour
