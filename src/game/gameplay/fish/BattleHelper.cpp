/*
 * Works out rod tips on the ground plane from an angle and a length, and measures the pull from a
 * fish to a tip. The two pull methods differ only in which tip they use; both hand the offset to
 * Split.
 */
#include "game/gameplay/fish/BattleHelper.h"

namespace Game {
namespace {

void Split(Vector3 pull, Vector3& direction, float& size) {
    direction = pull.Normalized();
    size = pull.Magnitude();
}

} // namespace

Vector3 BattleHelper::GetRodTipPosXZ(float horizontalAngle, float rodLength) {
    return GetDashForceDir(horizontalAngle) * rodLength;
}

Vector3 BattleHelper::GetRodTipPosXY2(float horizontalAngle, float rodLength) {
    // Depth stays at `rodLength` while x grows with the tangent: at 45 degrees and length 10 the
    // tip is about (10, 0, 10), so 14.1 away.
    return {std::tan(horizontalAngle * Math::kDegToRad) * rodLength, 0, rodLength};
}

void BattleHelper::GetRodForceByPosAngle(Vector3 fishPos, float rodAngle, float rodLength, Vector3& forceDir,
                                         float& forceValue) {
    Split(GetRodTipPosXZ(rodAngle, rodLength) - fishPos, forceDir, forceValue);
}

void BattleHelper::GetRodForceByPosAngle2(Vector3 fishPos, float rodAngle, float rodLength, Vector3& forceDir,
                                          float& forceValue) {
    Split(GetRodTipPosXY2(rodAngle, rodLength) - fishPos, forceDir, forceValue);
}

Vector3 BattleHelper::GetDashForceDir(float horizontalAngle) {
    const float radians = horizontalAngle * Math::kDegToRad;
    return {std::sin(radians), 0, std::cos(radians)};
}

} // namespace Game
