/*
 * Rotates an object by drags, lets it coast after a release and pulls it back towards its initial
 * orientation. Drag notifications turn it at once and leave the last turn in `_lastDeltaPos`,
 * which OnUpdate fades and applies again while coasting. Pitch and yaw are measured as offsets
 * from `_initRot`: Spring acts beyond the soft limits and Limit clamps at the hard ones.
 */
#include "game/core/touch/GentlyRotation.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/events/FrameworkNotis.h"

namespace Game {
namespace {

// Rates are fractions of what is left, for each frame at this frame rate.
constexpr float kFramesPerSecond = 60;
constexpr float kRestingFade = 0.3f;
constexpr float kCoastingFade = 0.05f;
// Compared with a squared length, so coasting stops below a turn of 0.01 degrees per update.
constexpr float kSlowestCoastSquared = 0.0001f;
constexpr float kSmallestOvershoot = 0.01f;
constexpr float kSlowestSpring = 0.01f;

const RegisterType<GentlyRotation, Behaviour> registered("GentlyRotation");

Vector2 Within(Vector2 offset, Vector2 limits) {
    return Vector2::Zip(offset, limits,
                        [](float angle, float limit) { return Math::Clamp(angle, -limit, limit); });
}

} // namespace

void GentlyRotation::Describe(TypeBuilder<GentlyRotation>& type) {
    type.Field<&GentlyRotation::maxXAngle>("maxXAngle")
        .Field<&GentlyRotation::maxYAngle>("maxYAngle")
        .Field<&GentlyRotation::touchSensitivity>("touchSensitivity")
        .Field<&GentlyRotation::elasticity>("elasticity")
        .Field<&GentlyRotation::elasticityMaxAngleFactor>("elasticityMaxAngleFactor")
        .Field<&GentlyRotation::enableGyroscope>("enableGyroscope")
        .Field<&GentlyRotation::gyroScopeSensitivity>("gyroScopeSensitivity")
        .Field<&GentlyRotation::LerpAngleToInit>("LerpAngleToInit")
        .Field<&GentlyRotation::LerpSpeed>("LerpSpeed");
}

GentlyRotation::GentlyRotation() : DragListener(FrameworkNotis::SCREEN_TOUCH_DOWN) {}

void GentlyRotation::OnEnable() {
    // Taken before listening starts, so the first drag is already measured from the new initial
    // rotation.
    SaveInitAngle();
    DragListener::OnEnable();
}

void GentlyRotation::OnDragBegan() {
    _damping = false;
    _lastDeltaPos = {};
}

void GentlyRotation::OnDragged(Vector2 turn) {
    _lastDeltaPos = turn * touchSensitivity;
    // Each move makes the turn count in full again, while OnUpdate lowers the factor by 0.3 of
    // itself per frame at 60 frames a second. After three such frames without a move, a release
    // keeps 0.7 * 0.7 * 0.7, about a third, of the turn.
    _dampingInitVelocityFactor = 1;
    Turn();
    Limit();
}

void GentlyRotation::OnDragEnded() {
    _lastDeltaPos *= _dampingInitVelocityFactor;
    if (_lastDeltaPos.SqrMagnitude() >= kSlowestCoastSquared)
        _damping = true;
}

void GentlyRotation::OnUpdate() {
    const float frames = Time::Delta() * kFramesPerSecond;
    _dampingInitVelocityFactor = Math::Lerp(_dampingInitVelocityFactor, 0, kRestingFade * frames);
    if (_damping) {
        _lastDeltaPos = Math::Lerp(_lastDeltaPos, {}, kCoastingFade * frames);
        _damping = _lastDeltaPos.SqrMagnitude() >= kSlowestCoastSquared;
        if (!_damping)
            return;
        Turn();
    }
    // The drift also works against a coasting turn, but not against a finger that is still
    // dragging. At a LerpSpeed of 10 and 60 frames a second it covers a sixth of the remaining way
    // per frame.
    if (!IsDragging()) {
        GetTransform().SetRotation(
            Quaternion::Lerp(GetTransform().Rotation(), _initRot, LerpSpeed * Time::Delta()));
        Spring(frames);
    }
    Limit();
}

void GentlyRotation::Turn() {
    // The axes cross: horizontal movement becomes yaw, with its sign reversed, and vertical
    // movement becomes pitch. The product applies the turn about the object's own axes.
    GetTransform().SetRotation(GetTransform().Rotation() *
                               Quaternion::Euler({_lastDeltaPos.y, -_lastDeltaPos.x, 0}));
}

void GentlyRotation::Spring(float frames) {
    const Vector2 offset = Offset();
    const Vector2 inside = Within(offset, SoftLimits());
    const float overshoot = Vector2::Distance(offset, inside);
    // The width between soft and hard limits. With the defaults the soft limits are 10 each way
    // and the band is (1, 1), about 1.41 long, so an overshoot of 0.5 has a depth of about 0.35.
    const float band = (SoftLimits() * (elasticityMaxAngleFactor - 1)).Magnitude();
    // Any overshoot goes all the way through a band that has no width.
    const float depth = band > 0 ? overshoot / band : overshoot > 0 ? 1 : 0;

    // While coasting, the overshoot only brakes the turn; the object itself is pulled back once
    // coasting has ended. The roll of 0 set below lasts until OnUpdate calls Limit, which restores
    // the initial roll.
    if (_damping)
        _lastDeltaPos = Math::Lerp(_lastDeltaPos, {}, depth * frames);
    else if (overshoot >= kSmallestOvershoot)
        SetOffset(Math::Lerp(offset, inside, std::max(depth * frames * elasticity, kSlowestSpring)), 0);
    else
        SetOffset(inside, 0);
}

void GentlyRotation::Limit() {
    if (std::abs(elasticity) < 8 * std::numeric_limits<float>::denorm_min())
        elasticityMaxAngleFactor = 1;
    const Vector2 limits = SoftLimits() * elasticityMaxAngleFactor;
    const Vector2 offset = Offset();
    // An axis with a range of 0 is left out, since its offset would always count as at the limit
    // and end coasting on the other axis. It is still clamped to 0 below.
    if ((maxXAngle != 0 && std::abs(offset.x) >= limits.x) ||
        (maxYAngle != 0 && std::abs(offset.y) >= limits.y)) {
        _damping = false;
        _lastDeltaPos = {};
    }
    SetOffset(Within(offset, limits), _initRot.EulerAngles().z);
}

Vector2 GentlyRotation::Offset() const {
    return Vector2::Zip(_initRot.EulerAngles().XY(), GetTransform().EulerAngles().XY(), Math::DeltaAngle);
}

void GentlyRotation::SetOffset(Vector2 offset, float roll) {
    GetTransform().SetEulerAngles(Vector3(_initRot.EulerAngles().XY() + offset, roll));
}

} // namespace Game
