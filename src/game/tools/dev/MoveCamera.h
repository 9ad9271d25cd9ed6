#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game::Tools {

/// Flies its object with the mouse: the left button turns it, the right one pans and the middle one moves
/// it forward and back. The farther the mouse is from where the button went down, the faster it goes.
/// Needs a main camera while a button is held. Main thread only.
class MoveCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<MoveCamera>& type);

    /// Degrees, and units along the object's axes, for each screen width or height of drag, each frame.
    float turnSpeed = 4;
    float panSpeed = 4;
    float zoomSpeed = 4;
    /// The screen position where the current drag began, in pixels.
    Vector3 mouseOrigin;
    bool isPanning = false;
    bool isRotating = false;
    bool isZooming = false;

private:
    void OnUpdate() override;
    /// The mouse's offset from the drag's origin, in screen widths and heights. Throws StateError without a
    /// main camera.
    Vector2 Drag() const;
};

} // namespace Game::Tools
