#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A point that stands for a fish outside the battle rules. It swims straight on inside a trapezoid that lies
/// flat in front of this transform.
class ElseBattleRect final : public Behaviour {
public:
    static void Describe(TypeBuilder<ElseBattleRect>& type);

    static Vector3 GetDashDir(float angle);

    /// Degrees about the up axis, and units a second; 0 or less is still.
    void SetFishNode(float angle, float speed);
    void ClearFishSpeed() { m_fishSpeed = 0; }
    /// Anywhere in the area beyond CastDistValue.
    void SetRandomCastPos();

    Vector3 GetFishWorldPos() const { return GetTransform().TransformPoint(FishNodePos); }
    /// In world space.
    Vector3 GetFishDir() const { return GetTransform().Rotation() * m_fishDir; }
    float GetFishDirAngle() const { return m_fishDirAngle; }
    float GetFishSpeed() const { return m_fishSpeed; }
    bool IsInFishingDist() const { return FishNodePos.z < FishingDistValue; }

    /// The edge at depth 0, and the one at depth FarValue.
    float NearMinX = -10;
    float NearMaxX = 10;
    float FarMinX = -20;
    float FarMaxX = 20;
    float FarValue = 20;
    float CastDistValue = 18;
    float FishingDistValue = 1;
    /// In this transform's space.
    Vector3 FishNodePos;

private:
    void OnUpdate() override;

    /// The least and the greatest x at a depth.
    std::pair<float, float> EdgesAt(float depth) const;
    Vector3 ClampInRect(Vector3 pos) const;

    float m_fishDirAngle = 0;
    Vector3 m_fishDir;
    float m_fishSpeed = 0;
};

} // namespace Game
