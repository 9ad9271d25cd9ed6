#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

class INotification;

/// A behaviour that follows drags through the notifications of ScreenToucher.
class DragListener : public Behaviour {
protected:
    /// `downNoti` says which touches start a drag, and must be a constant. Any finger's release ends it.
    explicit DragListener(std::string_view downNoti) : m_downNoti(downNoti) {}

    void OnEnable() override;
    void OnDisable() override { StopListening(); }
    /// Until the behaviour is enabled again.
    void StopListening();

    virtual void OnDragBegan() {}
    /// In degrees at a sensitivity of 1: x for the yaw and y for the pitch.
    virtual void OnDragged(Vector2 turn) = 0;
    virtual void OnDragEnded() {}

    bool IsDragging() const { return _dragging; }

private:
    void OnTouchDown(const INotification& noti);
    void OnTouchMove(const INotification& noti);
    void OnTouchUp(const INotification& noti);

    std::string_view m_downNoti;
    bool _dragging = false;
};

} // namespace Game
