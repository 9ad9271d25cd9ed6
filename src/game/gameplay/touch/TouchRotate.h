#pragma once

#include "base/Delegate.h"
#include "engine/input/Touch.h"
#include "game/gameplay/camera/CameraLensCtrl.h"

#include <span>

#include <map>

namespace Game {

class INotification;

/// Turns its object about its own up axis by drags of the first finger or the mouse that start away from the
/// user interface, turns it by itself once idle, zooms a lens by pinches and the mouse wheel, and, while
/// turning is off, eases it back to a rest rotation. Angles are degrees. Main thread only.
class TouchRotate final : public Behaviour {
public:
    static void Describe(TypeBuilder<TouchRotate>& type);

    /// The zoom goes back to `initZoomFactor`, and the lens to its default; at once either way.
    void ResetZoom(bool immediately);
    /// Forgets the fingers of a pinch.
    void ResetInput();

    /// Off, the object eases back to `TargetRotate`.
    bool EnableRotate = true;
    /// In world space.
    Quaternion TargetRotate;
    /// Share of the way back per second.
    float ResetSpeed = 2;
    /// Degrees per pixel of drag.
    float Speed = 0.8f;
    bool _dragging = false;
    /// Called in every frame in which the object rests at `TargetRotate` with turning off.
    Delegate<void(Handle<TouchRotate>)> onRotateReset;
    bool EnableAutoRotate = false;
    /// Drags along the screen's height turn it, instead of those along its width.
    bool TouchRotateAxisY = false;
    /// Degrees per frame, whatever the frame's length: scripts tuned it that way.
    float AutoRotateSpeed = 0.8f;
    /// Seconds of idleness before it turns by itself.
    float AutoRotateTime = 2;
    float _AutoRotateLeftTime = 2;
    bool EnableZoom = false;
    /// Finger to whether it counts for a pinch.
    std::map<int, bool> _isTouching;
    bool _wasZoomingLastFrame = false;
    Vector2 _lastZoomPos1;
    Vector2 _lastZoomPos2;
    float initZoomFactor = 0;
    /// From 0, the near field of view, to 1, the far one.
    float _targetZoomFactor = 0;
    /// Per pixel of pinch, and per notch of the wheel.
    float zoomSpeedTouch = 0.1f;
    float zoomSpeedMouseWheel = 1;
    /// The zoom drives `LensCtrl`'s target field of view.
    bool LensCtrlLerp = false;
    Handle<CameraLensCtrl> LensCtrl;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnTouchDown(const INotification& noti);
    void OnTouchUp(const INotification& noti);
    void OnTouchMove(const INotification& noti);

    void AutoRotate();
    void Zoom();
    void Pinch(std::span<const Touch> fingers);
    void MarkFinger(const Touch& touch);
    void ZoomCamera(float offset, float speed);
    void ReturnToRest();
};

} // namespace Game
