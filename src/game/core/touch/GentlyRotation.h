#pragma once

#include "game/core/touch/DragListener.h"

namespace Game {

/// Turns its object with drags that start away from the user interface. A released drag coasts on, and the
/// object drifts back to its initial orientation. Angles are degrees.
class GentlyRotation : public DragListener {
public:
    static void Describe(TypeBuilder<GentlyRotation>& type);

    GentlyRotation();

    /// Takes the present rotation for the initial one, as each enabling does.
    void SaveInitAngle() { _initRot = GetTransform().Rotation(); }

    /// The whole range of the pitch and of the yaw: the soft limit is half of it each way.
    float maxXAngle = 20;
    float maxYAngle = 20;
    float touchSensitivity = 2;
    /// The speed of the spring back inside the soft limits.
    float elasticity = 0.1f;
    /// The hard limit as a multiple of the soft one. It becomes 1 for good when there is no elasticity.
    float elasticityMaxAngleFactor = 1.1f;
    /// The speed of the drift.
    float LerpSpeed = 10;

    /// Only scripts read these three.
    bool enableGyroscope = false;
    float gyroScopeSensitivity = 1;
    bool LerpAngleToInit = true;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDragBegan() override;
    void OnDragged(Vector2 turn) override;
    void OnDragEnded() override;

    void Turn();
    void Spring(float frames);
    void Limit();

    /// The pitch and the yaw as signed differences from the initial ones.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset, float roll);
    Vector2 SoftLimits() const { return Vector2(maxXAngle, maxYAngle) / 2; }

    /// Coasting after a release.
    bool _damping = false;
    /// The last step's turn: x for the yaw and y for the pitch.
    Vector2 _lastDeltaPos;
    /// How much of that turn a release would keep; it fades while the finger rests.
    float _dampingInitVelocityFactor = 0;
    Quaternion _initRot;
};

} // namespace Game
