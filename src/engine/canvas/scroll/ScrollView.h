#pragma once

#include "base/Event.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
struct EnumName;
}

namespace Engine::UI {

/// Elastic lets the content be pulled past the viewport's edges and springs it back; Clamped stops it there.
enum class MovementType { Unrestricted, Elastic, Clamped };

std::vector<EnumName> EnumNames(MovementType);

/// Moves a content rectangle behind a viewport by dragging and by the wheel, with inertia after a drag.
///
/// The content is a rectangle below the viewport, which is the scroll view's own rectangle unless set. The
/// position is the content's anchored position; the normalised position runs from 0 at the left and bottom
/// to 1 at the right and top. Main thread; the motion after a drag runs in the late update, on unscaled time.
class ScrollView : public Behaviour,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    RectTransform& Viewport() const;

    /// 0 to 1 on each axis that the content overflows.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float position);

    /// Ends the glide of the inertia and the spring.
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return m_dragging; }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    Handle<RectTransform> content;
    /// Empty for the scroll view's own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds that the spring takes, roughly, to bring the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that the glide keeps after a second.
    float decelerationRate = 0.135f;
    /// Units of the content for one notch of the wheel.
    float scrollSensitivity = 1;
    /// Units a second, of the glide after a drag.
    Vector2 velocity;
    /// The normalised position, after any change of the content's position or of either size.
    Event<void(Vector2)> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override { onValueChanged.Clear(); }

private:
    struct Bounds {
        Vector2 min, max;
        bool operator==(const Bounds&) const = default;
    };

    bool Takes(const PointerEvent& event) const;
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content's rectangle in the viewport's space, at least as large as the viewport.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    /// How far the content would have to move back to fill the viewport, had it moved by `delta`.
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void Glide(float seconds);
    void ReportChange();

    std::optional<Vector2> m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_previousPosition;
    Bounds m_previousContent, m_previousView;
    bool m_dragging = false;
};

} // namespace Engine::UI
