#pragma once

#include "engine/math/Vector.h"
#include "game/core/Prelude.h"

namespace Game {

/// The rod's and the dash's geometry in floats, for what is shown; the rules use CBattleHelper. Angles are
/// degrees about the up axis, from straight ahead.
class BattleHelper {
public:
    /// The tip of a rod that swings round.
    static Vector3 GetRodTipPosXZ(float horizontalAngle, float rodLength);
    /// A tip that stays `rodLength` ahead and moves sideways.
    static Vector3 GetRodTipPosXY2(float horizontalAngle, float rodLength);

    /// The direction and distance from the fish to the first kind of tip, and to the second. A fish at the
    /// tip gets no direction.
    static void GetRodForceByPosAngle(Vector3 fishPos, float rodAngle, float rodLength, Vector3& forceDir,
                                      float& forceValue);
    static void GetRodForceByPosAngle2(Vector3 fishPos, float rodAngle, float rodLength, Vector3& forceDir,
                                       float& forceValue);

    static Vector3 GetDashForceDir(float horizontalAngle);
};

} // namespace Game
