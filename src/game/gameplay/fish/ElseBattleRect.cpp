/*
 * Moves a point at constant speed inside a trapezoid and holds it at the borders. SetFishNode
 * fixes heading and speed, and OnUpdate steps the point and then clamps it. Random placement and
 * clamping both take their side limits from EdgesAt, so they agree on the area's shape.
 */
#include "game/gameplay/fish/ElseBattleRect.h"

#include "engine/math/Random.h"
#include "engine/scene/types/RegisterType.h"
#include "game/gameplay/fish/BattleHelper.h"

namespace Game {
namespace {

const RegisterType<ElseBattleRect, Behaviour> registered("ElseBattleRect");

} // namespace

void ElseBattleRect::Describe(TypeBuilder<ElseBattleRect>& type) {
    type.Field<&ElseBattleRect::NearMinX>("NearMinX")
        .Field<&ElseBattleRect::NearMaxX>("NearMaxX")
        .Field<&ElseBattleRect::FarMinX>("FarMinX")
        .Field<&ElseBattleRect::FarMaxX>("FarMaxX")
        .Field<&ElseBattleRect::FarValue>("FarValue")
        .Field<&ElseBattleRect::CastDistValue>("CastDistValue")
        .Field<&ElseBattleRect::FishingDistValue>("FishingDistValue");
}

Vector3 ElseBattleRect::GetDashDir(float angle) {
    return BattleHelper::GetDashForceDir(angle);
}

void ElseBattleRect::SetFishNode(float angle, float speed) {
    m_fishDirAngle = angle;
    m_fishDir = GetDashDir(angle);
    m_fishSpeed = speed;
}

void ElseBattleRect::SetRandomCastPos() {
    const float depth = Random::Shared().Range(CastDistValue, FarValue);
    const auto [minX, maxX] = EdgesAt(depth);
    FishNodePos = {Random::Shared().Range(minX, maxX), 0, depth};
}

void ElseBattleRect::OnUpdate() {
    if (m_fishSpeed > 0)
        FishNodePos += m_fishDir * m_fishSpeed * Time::Delta();
    // Runs for a still fish too, so a `FishNodePos` set outside the area is pulled in on the next
    // update.
    FishNodePos = ClampInRect(FishNodePos);
}

std::pair<float, float> ElseBattleRect::EdgesAt(float depth) const {
    const float share = Math::InverseLerp(0, FarValue, depth);
    // With the default edges, depth 10 of 20 gives a share of 0.5, so x runs from -15 to 15.
    return {Math::Lerp(NearMinX, FarMinX, share), Math::Lerp(NearMaxX, FarMaxX, share)};
}

Vector3 ElseBattleRect::ClampInRect(Vector3 pos) const {
    // Depth is limited before x, because the side limits depend on it.
    const float depth = pos.z > FarValue ? FarValue : std::max(pos.z, 0.0f);
    const auto [minX, maxX] = EdgesAt(depth);
    return {pos.x > maxX ? maxX : std::max(pos.x, minX), 0, depth};
}

} // namespace Game
