#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class Canvas;

/// What every event of the user interface carries.
struct EventData {
    virtual ~EventData() = default;

    /// A handler sets this to keep the input that caused the event from having further effects.
    bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

/// A step of keyboard navigation.
struct MoveEvent : EventData {
    Vector2 vector;
    MoveDirection direction = MoveDirection::None;

    /// By the longer coordinate; None for a vector shorter than the dead zone.
    static MoveDirection DirectionOf(Vector2 vector, float deadZone) {
        if (vector.SqrMagnitude() < deadZone * deadZone)
            return MoveDirection::None;
        if (std::abs(vector.x) > std::abs(vector.y))
            return vector.x > 0 ? MoveDirection::Right : MoveDirection::Left;
        return vector.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    }
};

/// A graphic's object under a point of the screen, with the canvas that converts such points for it.
struct UIHit {
    Handle<SceneObject> object;
    Handle<Canvas> canvas;
};

enum class PointerButton { Left, Right, Middle };

/// The running record of one finger or mouse button. Positions are screen pixels.
struct PointerEvent : EventData {
    /// The mouse's buttons count down from -1.
    static constexpr int IdOf(PointerButton button) { return -1 - static_cast<int>(button); }

    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    /// The front element under the pointer now, and as it was pressed.
    UIHit hit;
    UIHit pressHit;
    /// The element that the pointer was last found over, and with it those that have been told of its entry.
    Handle<SceneObject> entered;
    std::vector<Handle<SceneObject>> hovered;
    Handle<SceneObject> pressTarget;
    Handle<SceneObject> lastPressTarget;
    Handle<SceneObject> dragTarget;

    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    /// 2 for a double click. The time is unscaled.
    int clickCount = 0;
    double clickTime = 0;
};

} // namespace Engine::UI
