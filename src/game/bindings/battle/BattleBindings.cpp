/*
 * Binds the battle helper for scripts in "BattleCore". Most functions are bound as they are; the
 * two that return a struct go through wrappers, which spread its fields over reference parameters,
 * so that a script gets them as separate values.
 */
#include "game/battle/CBattleHelper.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

void GetRodForceByPosAngle(FInt3 fishPos, int rodAngle, FInt3& dir, int& value) {
    const RodPull pull = CBattleHelper::GetRodForceByPosAngle(fishPos, rodAngle);
    dir = pull.dir;
    value = pull.value;
}

void DecodeCMD(BattleCommandByte command, int& rodLevel, int& sign, bool& hold, bool& ult) {
    const BattleInput input = CBattleHelper::DecodeCMD(command);
    // Both sides are tuples of references, so one assignment copies four fields by position. The
    // two lists must keep the same order, as numbers and flags convert to one another silently.
    std::tie(rodLevel, sign, hold, ult) = std::tie(input.rodLevel, input.sign, input.hold, input.ult);
}

void Bind(Module& module) {
    Class<CBattleHelper>(module, "CBattleHelper")
        .Function<&CBattleHelper::GetDashForceDir>("GetDashForceDir")
        .Function<&CBattleHelper::GetRodTipPosXY>("GetRodTipPosXY")
        .Function("GetRodForceByPosAngle", GetRodForceByPosAngle)
        .Function<&CBattleHelper::SetRandomSeed>("SetRandomSeed")
        .Function<&CBattleHelper::RandomRange>("RandomRange")
        .Function<&CBattleHelper::SetCRandomSeed>("SetCRandomSeed")
        .Function<&CBattleHelper::CRandomRange>("CRandomRange")
        .Function<&CBattleHelper::EncodeCMD>("EncodeCMD")
        .Function("DecodeCMD", DecodeCMD)
        .Constructor();
}

const Bindings bindings("BattleCore", Bind);

} // namespace
} // namespace Game
