/*
 * Turns touch notifications into the began, dragged and ended calls of a derived class. Enabling
 * subscribes three handlers and StopListening removes the same three, so the two lists must stay
 * in step. The `_dragging` flag links them: moves count only between a down and the next release.
 */
#include "game/core/touch/DragListener.h"

#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"

namespace Game {
namespace {
// At a sensitivity of 1, 200 pixels make one degree.
constexpr float kDegreesPerPixel = 0.005f;
}

void DragListener::OnEnable() {
    NotiCenter::AddStaticListener(m_downNoti, {this, &DragListener::OnTouchDown});
    NotiCenter::AddStaticListener(FrameworkNotis::SCREEN_TOUCH_UP_IGNORE_UI,
                                  {this, &DragListener::OnTouchUp});
    NotiCenter::AddStaticListener(FrameworkNotis::SCREEN_TOUCH_MOVE, {this, &DragListener::OnTouchMove});
}

void DragListener::StopListening() {
    NotiCenter::RemoveStaticListener(m_downNoti, {this, &DragListener::OnTouchDown});
    NotiCenter::RemoveStaticListener(FrameworkNotis::SCREEN_TOUCH_UP_IGNORE_UI,
                                     {this, &DragListener::OnTouchUp});
    NotiCenter::RemoveStaticListener(FrameworkNotis::SCREEN_TOUCH_MOVE, {this, &DragListener::OnTouchMove});
    // The release of a drag under way will not be heard.
    _dragging = false;
}

void DragListener::OnTouchDown(const INotification&) {
    _dragging = true;
    OnDragBegan();
}

void DragListener::OnTouchMove(const INotification& noti) {
    // The third value is the pixel movement since the finger's last move notification; the type
    // list has to match what ScreenToucher posts.
    if (_dragging)
        OnDragged(std::get<2>(noti.Values<int, Vector2, Vector2>()) * kDegreesPerPixel);
}

void DragListener::OnTouchUp(const INotification&) {
    // Runs for a release without a drag as well, so an OnDragEnded must not rely on an earlier
    // OnDragBegan.
    _dragging = false;
    OnDragEnded();
}

} // namespace Game
