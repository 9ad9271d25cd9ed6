#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/Prelude.h"

#include <deque>

namespace Engine {
class ParticleSystem;
class TrailRenderer;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Game {

/// Flies its object, typically an icon, from a begin point to an end point along an arc: a cubic Bezier
/// curve whose first control point is the midpoint pushed sideways by the offset. On the way the object is
/// scaled and turned by curves; with a target, it then homes in on the target at 5 units a second. Main
/// thread only.
class SfxPlayParabolaAnimation final : public Behaviour {
public:
    static void Describe(TypeBuilder<SfxPlayParabolaAnimation>& type);

    /// Starts a flight, in world space, dropping one that is waiting or running: its callback will not run.
    /// Without `isOffset` the offsets are drawn anew (or mirrored with the direction of flight). On an
    /// inactive object nothing starts.
    void BeginPlay(Vector3 beginPos, Vector3 endPos, Handle<Transform> targetTrans, int serialId,
                   bool isOffset, Action onComplete, Delegate<void(Handle<SceneObject>)> onStart);

    /// A flight from where the object is to the given object or transform, which it then homes in on: the
    /// message "FlyTo", by which scenes and scripts start one without callbacks. Throws ArgumentError for
    /// anything else.
    void FlyTo(const Value& target);

    void SetActiveChindObj(Vector3 position) { Owner().GetTransform().SetPosition(position); }
    void SetDuration(float duration) { Duration = duration; }
    void SetOffset(Vector3 offset) { OffsetX = offset.x, OffsetY = offset.y, OffsetZ = offset.z; }
    void SetIconScale(Vector3 scale);
    /// An empty text leaves the old one.
    void SetText(std::string text);
    /// Icons are set in the template; these two are kept for callers that still make the calls.
    void SetIcon(const std::string&) {}
    void OnLoadSpriteComplete(const Handle<Object>&, bool) {}

    void SetNeedClearTrail(bool isNeedClearTrail);
    void StartTrailRender();
    void ClearTrailRender();
    void SetParticlesLocalScale();

    /// Degrees about z of the way from `end` back to `begin`; 0 for a level way.
    static float GetRotateAngleOfZ(Vector3 begin, Vector3 end);

    Handle<UI::Image> imgIcon;
    Handle<UI::Text> m_text;
    /// Seconds.
    float Duration = 1;
    bool IsXRandom = false;
    float OffsetX = 0, MaxOffsetX = 0, MinOffsetX = 0;
    bool IsYRandom = false;
    float OffsetY = 0, MaxOffsetY = 0, MinOffsetY = 0;
    bool IsZRandom = false;
    float OffsetZ = 0, MaxOffsetZ = 0, MinOffsetZ = 0;
    /// Seconds of game time before the flight sets off.
    float delayed = 0;
    /// Shapes the speed along the path.
    Curve easeCurve = Curve::Linear(0, 0, 1, 1);
    /// The uniform scale over the share of the flight.
    Curve scaleCurve = Curve::Linear(0, 1, 1, 1);
    /// Local Euler angles over the share of the flight, in units of 180 degrees.
    Curve rotationCurveX = Curve::Linear(0, 0, 1, 0);
    Curve rotationCurveY = Curve::Linear(0, 0, 1, 0);
    Curve rotationCurveZ = Curve::Linear(0, 0, 1, 0);
    Vector3 InitLocalScale = Vector3::One();
    /// The root of the particle systems and trails that fly along.
    Handle<Transform> ParticlesParent;
    /// Turns the object about z along its way, plus `InitRotate` degrees.
    bool IsRotateWithPath = false;
    float InitRotate = 0;
    /// Stored for the templates that set it.
    bool isTail = false;

    static constexpr int m_PointSize = 20;
    /// Homing speed, in units a second.
    static constexpr float MoveTargetSpeed = 5;

    std::vector<Handle<ParticleSystem>> m_Particles;
    std::vector<Handle<TrailRenderer>> m_TrailRender;

    /// Flight time so far, and its share of `Duration`.
    float m_CurrTime = 0, m_Ratio = 0;

    /// Path arrays that the flights of every instance reuse.
    static std::deque<std::vector<Vector3>>& resultListQueue();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void DrawOffsets(Vector3 beginPos, Vector3 endPos);
    Routine PlayAction(Vector3 beginPos, Vector3 endPos, Handle<Transform> targetTrans);
    void FillPath(Vector3 beginPos, Vector3 endPos);
    void OnTweenUpdate();
    void OnTweenComplete(Handle<Transform> targetTrans);
    /// Ends a flight that is running or homing without its callback, and gives back its path.
    void DropFlight();
    void GiveBackPath();
    void FinishFlight();

    std::vector<Vector3> resultList;
    bool _holdsPath = false;
    float _oriOffsetX = 0;
    Action _onComplete;
    int _serialId = 0;
    bool _isNeedMoveTarget = false;
    Handle<Transform> _targetTransform;
    Delegate<void(Handle<SceneObject>)> _onStart;
    bool _isNeedClearTrail = false;
    Vector3 _previousPosition;
    Tween::Pointer _tween;
    Random rd{0};
};

} // namespace Game
