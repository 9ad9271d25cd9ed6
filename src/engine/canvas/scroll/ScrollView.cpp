/*
 * Scrolls a content rectangle in two ways that share one position and one velocity: pointer and
 * wheel events move it at once, and the late update glides or springs it while no drag is on. Both
 * take their limits from Offset, which compares the content's bounds with the view's, and write
 * through SetContentPosition. During a drag the late update measures the speed instead, so that
 * the glide can carry on from it. It ends with ReportChange, which raises the event when position
 * or bounds differ from those last reported.
 */
#include "engine/canvas/scroll/ScrollView.h"

#include "base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

#include <cmath>

namespace Engine::UI {
namespace {

const RegisterType<ScrollView, Behaviour> registered("ScrollView");

// How far the content follows a pull past the edge: less and less the further it goes, never a whole view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // The sign of the pull is kept. In a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100,
    // about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, which arrives in about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float seconds) {
    // The floor keeps the division below finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // Approximates exp(-x) and stays between 0 and 1 for any step forward in time, so a long frame
    // cannot make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * seconds;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step has passed the target. It then stops there with no speed left, rather
    // than swinging back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

} // namespace

std::vector<EnumName> EnumNames(MovementType) {
    using enum MovementType;
    return {{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}};
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field<&ScrollView::content>("content")
        .Field<&ScrollView::viewport>("viewport")
        .Field<&ScrollView::horizontal>("horizontal")
        .Field<&ScrollView::vertical>("vertical")
        .Field<&ScrollView::movementType>("movementType")
        .Field<&ScrollView::elasticity>("elasticity")
        .Field<&ScrollView::inertia>("inertia")
        .Field<&ScrollView::decelerationRate>("decelerationRate")
        .Field<&ScrollView::scrollSensitivity>("scrollSensitivity");
}

RectTransform& ScrollView::Viewport() const {
    return viewport ? *viewport : RectTransform::Of(Owner());
}

// Takes the present state as already reported, so that the first late update raises the event just
// for what changed since.
void ScrollView::OnEnable() {
    m_previousPosition = content ? content->AnchoredPosition() : Vector2();
    m_previousContent = ContentBounds();
    m_previousView = ViewBounds();
}

// Forgets a drag in progress, so that later drag events do nothing until a new OnBeginDrag.
void ScrollView::OnDisable() {
    m_dragging = false;
    m_pointerStart.reset();
    velocity = {};
}

bool ScrollView::Takes(const PointerEvent& event) const {
    return event.button == PointerButton::Left && IsActiveAndEnabled() && content;
}

void ScrollView::OnPotentialDrag(PointerEvent& event) {
    if (Takes(event))
        velocity = {};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!Takes(event))
        return;
    const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    // The start is kept in the viewport's space, as OnDrag's points are. Without a canvas or a
    // point in the view there is no start, and m_dragging stays false.
    m_pointerStart = canvas ? canvas->ScreenToLocal(Viewport(), event.position) : std::nullopt;
    m_contentStart = content->AnchoredPosition();
    m_dragging = m_pointerStart.has_value();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!m_dragging || !Takes(event))
        return;
    const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    const std::optional<Vector2> local =
        canvas ? canvas->ScreenToLocal(Viewport(), event.position) : std::nullopt;
    if (!local)
        return;
    // Measured from the start of the drag and not from the last event, so nothing held back at an
    // edge adds up: the content is where it was when the pointer returns to its start.
    Vector2 position = m_contentStart + (*local - *m_pointerStart);
    // Offset expects a move from where the content is now, hence the difference.
    const Vector2 offset = Offset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        for (const int axis : {0, 1}) {
            // The offset has put the content at the edge; this gives back the damped part of the
            // pull. With an offset of -100 in a view of 100, the content ends about 35.5 past the
            // edge.
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], view.max[axis] - view.min[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    // The velocity is left as it is, for Glide to use from the next late update on.
    if (event.button == PointerButton::Left)
        m_dragging = false;
}

// The wheel's notches go up the content, as a finger pulling it down would.
void ScrollView::OnScroll(PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content)
        return;
    Vector2 delta = event.scrollDelta;
    delta.y = -delta.y;
    // With one axis enabled, the stronger of the two components drives it, so a sideways wheel
    // also scrolls a vertical view: (3, -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here, since Glide springs it back.
    if (movementType == MovementType::Clamped)
        position += Offset(position - content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollView::OnLateUpdate() {
    if (!content)
        return;
    const float seconds = Time::UnscaledDelta();
    if (!m_dragging && seconds > 0)
        Glide(seconds);
    // Must run before ReportChange, which overwrites m_previousPosition. Blending evens out jerky
    // frames: at 0.02 seconds the velocity goes a fifth of the way to the measured one. Holding
    // the pointer still before letting go lets it fade.
    if (m_dragging && inertia && seconds > 0) {
        const Vector2 measured = (content->AnchoredPosition() - m_previousPosition) / seconds;
        velocity = Math::Lerp(velocity, measured, seconds * 10);
    }
    ReportChange();
}

void ScrollView::Glide(float seconds) {
    const Vector2 offset = Offset({});
    if (offset == Vector2() && velocity == Vector2())
        return;
    Vector2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Moves(axis)) {
            velocity[axis] = 0;
            continue;
        }
        // Past an edge the spring takes over from the inertia, starting with the speed that the
        // axis already has.
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            float speed = velocity[axis];
            position[axis] =
                SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
            velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
        } else if (inertia) {
            // The power makes the slowdown independent of the frame rate. At a rate of 0.135, a
            // speed of 1000 is 135 after one second, in however many frames. Below 1 it is cut to
            // 0, as it would otherwise never quite end.
            velocity[axis] *= std::pow(decelerationRate, seconds);
            if (std::abs(velocity[axis]) < 1)
                velocity[axis] = 0;
            position[axis] += velocity[axis] * seconds;
        } else {
            velocity[axis] = 0;
        }
    }
    if (movementType == MovementType::Clamped)
        position += Offset(position - content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollView::ReportChange() {
    const Bounds contentBounds = ContentBounds(), view = ViewBounds();
    const Vector2 position = content->AnchoredPosition();
    if (position == m_previousPosition && contentBounds == m_previousContent && view == m_previousView)
        return;
    // Stored before the event is raised, so that a handler which moves the content causes another
    // report in the next late update.
    m_previousPosition = position;
    m_previousContent = contentBounds;
    m_previousView = view;
    RaiseGuarded(onValueChanged, NormalizedPosition());
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    const Rect rect = Viewport().GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    if (!content)
        return {};
    const Matrix4x4 toView = Viewport().WorldToLocal();
    // Inside out at first, so that the first corner sets both ends.
    Bounds bounds{Vector2::One() * INFINITY, Vector2::One() * -INFINITY};
    for (const Vector3 corner : content->WorldCorners()) {
        const Vector2 local = toView.MultiplyPoint(corner).XY();
        bounds = {Vector2::Min(bounds.min, local), Vector2::Max(bounds.max, local)};
    }
    // A content smaller than the view is treated as filling it, grown about its pivot.
    const Bounds view = ViewBounds();
    const Vector2 pivot = content->Pivot();
    for (const int axis : {0, 1}) {
        // For a content of 60 with pivot 0.25 in a view of 100, 40 is missing: 10 is added before
        // it and 30 after it.
        const float missing = (view.max[axis] - view.min[axis]) - (bounds.max[axis] - bounds.min[axis]);
        if (missing > 0) {
            bounds.min[axis] -= missing * pivot[axis];
            bounds.max[axis] += missing * (1 - pivot[axis]);
        }
    }
    return bounds;
}

Vector2 ScrollView::Offset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    const Bounds bounds = ContentBounds(), view = ViewBounds();
    for (const int axis : {0, 1}) {
        if (!Moves(axis))
            continue;
        const float min = bounds.min[axis] + delta[axis], max = bounds.max[axis] + delta[axis];
        // Both cases cannot hold at once, because ContentBounds is at least as large as the view.
        // With a view from 0 to 100 and a content from -20 to 180 moved by 50, the near edge is at
        // 30 and the offset is -30.
        if (min > view.min[axis])
            offset[axis] = view.min[axis] - min;
        else if (max < view.max[axis])
            offset[axis] = view.max[axis] - max;
    }
    return offset;
}

void ScrollView::SetContentPosition(Vector2 position) {
    const Vector2 now = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        // A locked axis, or a value that is not finite, keeps its present position.
        if (!Moves(axis) || !std::isfinite(position[axis]))
            position[axis] = now[axis];
    }
    if (position != now)
        content->SetAnchoredPosition(position);
}

Vector2 ScrollView::NormalizedPosition() {
    const Bounds bounds = ContentBounds(), view = ViewBounds();
    Vector2 normalized;
    for (const int axis : {0, 1}) {
        const float hidden = (bounds.max[axis] - bounds.min[axis]) - (view.max[axis] - view.min[axis]);
        // The share of the hidden length that lies before the view: a content of 300 in a view of
        // 100 hides 200, and with its near edge 50 before the view the result is 0.25.
        normalized[axis] = hidden > 0.001f ? (view.min[axis] - bounds.min[axis]) / hidden
                                           : (view.min[axis] > bounds.min[axis] + 0.001f ? 1.0f : 0.0f);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!content || (axis != 0 && axis != 1) || !std::isfinite(position))
        return;
    const Bounds bounds = ContentBounds(), view = ViewBounds();
    const float hidden = (bounds.max[axis] - bounds.min[axis]) - (view.max[axis] - view.min[axis]);
    // The inverse of NormalizedPosition. To reach 0.25 with 200 hidden, the near edge belongs 50
    // before the view; if it is 120 before it, the shift is 70.
    const float shift = view.min[axis] - position * hidden - bounds.min[axis];
    if (std::abs(shift) <= 0.01f)
        return;
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] += shift;
    // Bypasses SetContentPosition, so code can also move an axis that is locked for the user.
    content->SetAnchoredPosition(anchored);
    velocity = {};
}

} // namespace Engine::UI
