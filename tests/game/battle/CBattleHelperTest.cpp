/*
 * Checks the battle rules with fixed numbers: angles become directions and rod tip positions in
 * thousandths, a fish position and a rod angle become a pull, and a player's input goes into one
 * byte and back. The random test depends on the order of its calls, since the two streams keep
 * their state between them.
 */
#include "game/battle/CBattleHelper.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

TEST(CBattleHelper, LooksAnglesUpAndClampsThem) {
    const std::pair<int, FInt3> dashes[] = {{-181, {0, 0, -1000}}, {-179, {-17, 0, -1000}},
                                            {-5, {-87, 0, 996}},   {30, {500, 0, 866}},
                                            {90, {1000, 0, 0}},    {200, {0, 0, -1000}}};
    for (const auto& [angle, direction] : dashes)
        EXPECT_EQ(CBattleHelper::GetDashForceDir(angle), direction) << angle;
    // The tip lies at 3000 times the tangent of the angle, so 75 gives 11196. Both 90 and
    // INT32_MIN stop at 80 degrees, where it is 17014.
    for (const auto& [angle, x] :
         {std::pair(INT32_MIN, -17014), {-50, -3575}, {7, 368}, {75, 11196}, {90, 17014}})
        EXPECT_EQ(CBattleHelper::GetRodTipPosXY(angle), FInt3(x, 0, 3000)) << angle;
}

TEST(CBattleHelper, TheRodPullsTowardsItsTipByTheDistance) {
    const RodPull far = CBattleHelper::GetRodForceByPosAngle({0, 0, 30000}, 0);
    EXPECT_EQ(far.dir, FInt3(0, 0, -1000));
    EXPECT_EQ(far.value, 27000);
    // At 45 degrees the tip is at x 3000, exactly where the fish is, so there is no direction to
    // normalise and the pull is zero.
    const RodPull atTip = CBattleHelper::GetRodForceByPosAngle({3000, 0, 3000}, 45);
    EXPECT_EQ(atTip.dir, FInt3::zero);
    EXPECT_EQ(atTip.value, 0);
}

TEST(CBattleHelper, PacksAndUnpacksCommands) {
    // Level n sets the bit 0x80 >> n, sign 1 sets 0x04, hold 0x02 and ult 0x01. Level 2 with sign
    // 1 and hold is therefore 0x20 + 0x04 + 0x02 = 0x26.
    const std::pair<BattleInput, int> both[] = {
        {{0, -1, false, false}, 0x80}, {{2, 1, true, false}, 0x26}, {{4, -1, true, true}, 0x0B}};
    for (const auto& [input, byte] : both) {
        EXPECT_EQ(CBattleHelper::EncodeCMD(input.rodLevel, input.sign, input.hold, input.ult), byte);
        EXPECT_EQ(CBattleHelper::DecodeCMD(byte), input);
    }
    EXPECT_EQ(CBattleHelper::DecodeCMD(0x00), BattleInput());
    // 0x98 has the bits of levels 0, 3 and 4 set, and the highest level is the one read.
    EXPECT_EQ(CBattleHelper::DecodeCMD(0x98).rodLevel, 4);
    EXPECT_EQ(CBattleHelper::EncodeCMD(5, 0, false, false), 0x04);
    EXPECT_THROW(CBattleHelper::EncodeCMD(8, 1, false, false), RangeError);
    EXPECT_THROW(CBattleHelper::EncodeCMD(-1, 1, false, false), RangeError);
}

TEST(CBattleHelper, TheTwoRandomStreamsAreIndependent) {
    CBattleHelper::SetCRandomSeed(9);
    const int first = CBattleHelper::CRandomRange(0, 1'000'000);
    EXPECT_EQ(CBattleHelper::RandomRange(0, 999'999), 211'612);
    CBattleHelper::SetRandomSeed(9);
    // Seeding one stream must not rewind the other, while equal seeds give both the same first
    // number.
    EXPECT_NE(CBattleHelper::CRandomRange(0, 1'000'000), first);
    EXPECT_EQ(CBattleHelper::RandomRange(0, 1'000'000), first);
}

} // namespace
} // namespace Game
