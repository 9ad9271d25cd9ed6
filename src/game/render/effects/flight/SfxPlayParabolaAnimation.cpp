/*
 * Runs a flight in stages. BeginPlay drops the old flight, settles the offsets and starts the
 * PlayAction routine, which waits out the delay, samples the arc into `resultList` and hands it to
 * a path tween. The tween's updates scale and turn the object; its completion either finishes the
 * flight or leaves OnUpdate to home in on the target. Path arrays come from a queue shared by all
 * instances, and `_holdsPath` tells whether this one has an array to give back.
 */
#include "game/render/effects/flight/SfxPlayParabolaAnimation.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/strips/TrailRenderer.h"
#include "engine/scene/types/RegisterType.h"
#include "engine/tween/PathTween.h"
#include "game/render/effects/flight/SfxBezier.h"

#include <numbers>

namespace Game {
namespace {

const RegisterType<SfxPlayParabolaAnimation, Behaviour> registered("SfxPlayParabolaAnimation");

/// The homing ends this close to the target.
constexpr float kArrived = 0.001f;

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

void SfxPlayParabolaAnimation::Describe(TypeBuilder<SfxPlayParabolaAnimation>& type) {
    using T = SfxPlayParabolaAnimation;
    type.Field<&T::imgIcon>("imgIcon")
        .Field<&T::m_text>("m_text")
        .Field<&T::Duration>("Duration")
        .Field<&T::IsXRandom>("IsXRandom")
        .Field<&T::OffsetX>("OffsetX")
        .Field<&T::MaxOffsetX>("MaxOffsetX")
        .Field<&T::MinOffsetX>("MinOffsetX")
        .Field<&T::IsYRandom>("IsYRandom")
        .Field<&T::OffsetY>("OffsetY")
        .Field<&T::MaxOffsetY>("MaxOffsetY")
        .Field<&T::MinOffsetY>("MinOffsetY")
        .Field<&T::IsZRandom>("IsZRandom")
        .Field<&T::OffsetZ>("OffsetZ")
        .Field<&T::MaxOffsetZ>("MaxOffsetZ")
        .Field<&T::MinOffsetZ>("MinOffsetZ")
        .Field<&T::delayed>("delayed")
        .Field<&T::easeCurve>("easeCurve")
        .Field<&T::scaleCurve>("scaleCurve")
        .Field<&T::rotationCurveX>("rotationCurveX")
        .Field<&T::rotationCurveY>("rotationCurveY")
        .Field<&T::rotationCurveZ>("rotationCurveZ")
        .Field<&T::InitLocalScale>("InitLocalScale")
        .Field<&T::ParticlesParent>("ParticlesParent")
        .Field<&T::IsRotateWithPath>("IsRotateWithPath")
        .Field<&T::InitRotate>("InitRotate")
        .Field<&T::isTail>("isTail")
        .Message<&T::FlyTo>("FlyTo");
}

// Grows only when a flight finds it empty, so this class adds no more arrays than it has had in
// use at once.
std::deque<std::vector<Vector3>>& SfxPlayParabolaAnimation::resultListQueue() {
    static std::deque<std::vector<Vector3>> queue;
    return queue;
}

void SfxPlayParabolaAnimation::OnCreate() {
    // A seed from the shared generator gives each instance its own sequence of offsets.
    rd = Random(Random::Shared().Next());
    if (ParticlesParent)
        for (const auto& particles : ParticlesParent->Owner().GetComponentsInChildren<ParticleSystem>())
            m_Particles.emplace_back(particles);
    // DrawOffsets overwrites `OffsetX`, so the starting value is kept here to mirror from.
    // SetOffset does not change it: an x set that way lasts only if BeginPlay is called with
    // `isOffset`.
    _oriOffsetX = OffsetX;
}

void SfxPlayParabolaAnimation::BeginPlay(Vector3 beginPos, Vector3 endPos, Handle<Transform> targetTrans,
                                         int serialId, bool isOffset, Action onComplete,
                                         Delegate<void(Handle<SceneObject>)> onStart) {
    // A flight still in its delay exists only as a routine, which DropFlight does not stop. Both
    // calls are needed before the new callbacks are stored.
    StopAllRoutines();
    DropFlight();
    if (!isOffset)
        DrawOffsets(beginPos, endPos);
    _onComplete = std::move(onComplete);
    _serialId = serialId;
    _onStart = std::move(onStart);
    if (Owner().IsActiveSelf())
        StartRoutine(PlayAction(beginPos, endPos, std::move(targetTrans)));
}

void SfxPlayParabolaAnimation::FlyTo(const Value& target) {
    // The value may hold a transform or an object; an object's transform takes precedence.
    Handle<Transform> end = Handle<Transform>::From(target);
    if (const auto object = Handle<SceneObject>::From(target))
        end = object->GetTransform();
    if (!end)
        throw ArgumentError("a flight needs an object to fly to");
    BeginPlay(Owner().GetTransform().Position(), end->Position(), end, 0, false, {}, {});
}

void SfxPlayParabolaAnimation::DrawOffsets(Vector3 beginPos, Vector3 endPos) {
    // Draws in steps of a thousandth of the range: from 2 to 4, a draw of 500 gives 3.
    const auto draw = [&](float min, float max) { return min + (max - min) * rd.Range(1, 1000) / 1000.0f; };
    if (IsXRandom)
        OffsetX = draw(MinOffsetX, MaxOffsetX);
    else
        OffsetX = endPos.x < beginPos.x ? _oriOffsetX : -_oriOffsetX;
    if (IsYRandom)
        OffsetY = draw(MinOffsetY, MaxOffsetY);
    if (IsZRandom)
        OffsetZ = draw(MinOffsetZ, MaxOffsetZ);
}

// Both ends are fixed when BeginPlay is called, so a target that moves during the delay or the
// flight is caught up with only by the homing.
Routine SfxPlayParabolaAnimation::PlayAction(Vector3 beginPos, Vector3 endPos,
                                             Handle<Transform> targetTrans) {
    if (delayed > 0)
        co_await Seconds(delayed);
    if (_onStart)
        _onStart(Handle<SceneObject>(Owner()));
    FillPath(beginPos, endPos);
    // The first turn along the path is measured from the begin point.
    _previousPosition = beginPos;
    m_CurrTime = 0;
    m_Ratio = 0;
    Owner().GetTransform().SetLocalScale(InitLocalScale);
    SetParticlesLocalScale();
    // The callbacks hold a bare `this`, so the tween must be killed before the object goes;
    // OnDestroy does that through DropFlight.
    _tween = Tweens::Path(Owner().GetTransform(), resultList, Duration, [this] { OnTweenUpdate(); });
    _tween->SetCurve(easeCurve)->OnComplete([this, targetTrans] { OnTweenComplete(targetTrans); });
}

void SfxPlayParabolaAnimation::FillPath(Vector3 beginPos, Vector3 endPos) {
    auto& queue = resultListQueue();
    if (!queue.empty()) {
        resultList = std::move(queue.front());
        queue.pop_front();
    }
    resultList.resize(m_PointSize);
    _holdsPath = true;
    // The second control point lies on the end itself. From (0, 0, 0) to (10, 0, 0) with an offset
    // of 4 in y, the first one is (5, 4, 0) and the curve passes (6.875, 1.5, 0) at half time.
    SfxBezier curve(beginPos, (endPos - beginPos) * 0.5f + Vector3(OffsetX, OffsetY, OffsetZ), {}, endPos);
    // Starts at 1 because the object is already taken to be at the begin point: the samples run
    // from `t` = 0.05 to exactly 1, the end.
    for (int i = 1; i <= m_PointSize; ++i)
        resultList[i - 1] = curve.GetPointAtTime(static_cast<float>(i) / m_PointSize);
}

void SfxPlayParabolaAnimation::OnTweenUpdate() {
    SetParticlesLocalScale();
    m_CurrTime += Time::Delta();
    // A flight of no length is over as soon as it starts.
    m_Ratio = Duration > 0 ? m_CurrTime / Duration : 1;
    Transform& transform = Owner().GetTransform();
    // The curves are read at the plain share of time, not at the eased progress along the path.
    const float scale = scaleCurve.Evaluate(m_Ratio);
    transform.SetLocalScale({scale, scale, scale});
    // A curve value of 0.5 means 90 degrees.
    transform.SetLocalEulerAngles(Vector3(rotationCurveX.Evaluate(m_Ratio), rotationCurveY.Evaluate(m_Ratio),
                                          rotationCurveZ.Evaluate(m_Ratio)) *
                                  180);
    // The world z angle set here replaces what `rotationCurveZ` gave; x and y are kept.
    if (IsRotateWithPath) {
        const Vector3 angles = transform.EulerAngles();
        const Vector3 position = transform.Position();
        transform.SetEulerAngles(
            {angles.x, angles.y, InitRotate + GetRotateAngleOfZ(_previousPosition, position)});
        _previousPosition = position;
    }
}

void SfxPlayParabolaAnimation::OnTweenComplete(Handle<Transform> targetTrans) {
    _tween = nullptr;
    _isNeedMoveTarget = false;
    GiveBackPath();
    if (targetTrans) {
        _targetTransform = targetTrans;
        Transform& transform = Owner().GetTransform();
        // The distance is squared: a target 0.6 units off gives 0.36 and the object jumps to it,
        // while one 2 units off gives 4 and is homed in on, which takes 0.4 seconds if it stands
        // still.
        if ((transform.Position() - targetTrans->Position()).SqrMagnitude() > 1)
            _isNeedMoveTarget = true;
        else
            transform.SetPosition(targetTrans->Position());
    }
    if (!_isNeedMoveTarget)
        FinishFlight();
}

void SfxPlayParabolaAnimation::OnUpdate() {
    if (!_isNeedMoveTarget)
        return;
    // A target that went away ends the flight where it is.
    if (!_targetTransform) {
        // Cleared so that later updates do not finish the same flight again.
        _isNeedMoveTarget = false;
        FinishFlight();
        return;
    }
    Transform& transform = Owner().GetTransform();
    const Vector3 target = _targetTransform->Position();
    const Vector3 way = target - transform.Position();
    const float step = Time::Delta() * MoveTargetSpeed;
    const float distance = way.Magnitude();
    // A step that would reach or pass the target lands on it, so the object does not swing around
    // it. A distance of 0 goes this way too and is never divided by.
    transform.SetPosition(distance <= step ? target : transform.Position() + way / distance * step);
    if (Vector3::Distance(transform.Position(), target) <= kArrived) {
        _isNeedMoveTarget = false;
        FinishFlight();
    }
}

void SfxPlayParabolaAnimation::DropFlight() {
    if (_tween) {
        _tween->Kill();
        _tween = nullptr;
    }
    GiveBackPath();
    _isNeedMoveTarget = false;
    _onComplete = nullptr;
}

// Runs both at the tween's end and whenever a flight is dropped; the flag makes the second call do
// nothing instead of queuing an empty array.
void SfxPlayParabolaAnimation::GiveBackPath() {
    if (!_holdsPath)
        return;
    _holdsPath = false;
    resultListQueue().push_back(std::move(resultList));
    resultList.clear();
}

// The callback runs before the trails are cleared, so it still finds them as the flight left them.
void SfxPlayParabolaAnimation::FinishFlight() {
    if (_onComplete)
        _onComplete();
    if (_isNeedClearTrail)
        ClearTrailRender();
}

void SfxPlayParabolaAnimation::SetIconScale(Vector3 scale) {
    if (imgIcon)
        imgIcon->Owner().GetTransform().SetLocalScale(scale);
}

void SfxPlayParabolaAnimation::SetText(std::string text) {
    if (!text.empty() && m_text)
        m_text->SetText(std::move(text));
}

void SfxPlayParabolaAnimation::SetNeedClearTrail(bool isNeedClearTrail) {
    _isNeedClearTrail = isNeedClearTrail;
    if (!isNeedClearTrail || !ParticlesParent)
        return;
    // The list is a snapshot: trails added under the parent later are missed until this is called
    // again with true.
    m_TrailRender.clear();
    for (const auto& trail : ParticlesParent->Owner().GetComponentsInChildren<TrailRenderer>())
        m_TrailRender.emplace_back(trail);
}

// ClearTrailRender leaves the trails disabled and BeginPlay does not enable them, so a caller that
// reuses the object calls this for the next flight.
void SfxPlayParabolaAnimation::StartTrailRender() {
    if (!_isNeedClearTrail)
        return;
    for (const auto& trail : m_TrailRender)
        if (trail)
            trail->SetEnabled(true);
}

void SfxPlayParabolaAnimation::ClearTrailRender() {
    for (const auto& trail : m_TrailRender)
        if (trail) {
            trail->Clear();
            trail->SetEnabled(false);
        }
}

void SfxPlayParabolaAnimation::SetParticlesLocalScale() {
    const Vector3 scale = Owner().GetTransform().LocalScale();
    for (const auto& particles : m_Particles)
        if (particles)
            particles->Owner().GetTransform().SetLocalScale(scale);
}

// Each quadrant is handled apart so that the result points backwards along the way: a step of (1,
// 1) gives -135, (1, -1) gives 135, (-1, 1) gives -45 and (-1, -1) gives 45.
float SfxPlayParabolaAnimation::GetRotateAngleOfZ(Vector3 begin, Vector3 end) {
    const double dx = static_cast<double>(end.x) - begin.x;
    const double dy = static_cast<double>(end.y) - begin.y;
    if (dy == 0)
        return 0;
    if (dx == 0)
        return dy < 0 ? 90 : -90;
    if (dx > 0)
        return static_cast<float>(dy > 0 ? Degrees(std::atan(dy / dx)) - 180
                                         : 180 - Degrees(std::atan(-dy / dx)));
    return static_cast<float>(dy > 0 ? -Degrees(std::atan(dy / -dx)) : Degrees(std::atan(dy / dx)));
}

void SfxPlayParabolaAnimation::OnDestroy() {
    // Also returns the path array, which other instances can then use.
    DropFlight();
    _onStart = nullptr;
    m_Particles.clear();
    m_TrailRender.clear();
}

} // namespace Game
