/*
 * Follows each finger from down to up and posts its notifications. Three maps, keyed by finger id,
 * carry a touch between frames: where it went down, where it went down away from the user
 * interface, and where it last moved. Follow fills them on the first frame after Began, and
 * Conclude posts the end and clears them. A finger id can be used again, so leftover records would
 * suppress the next touch's down.
 */
#include "game/core/touch/ScreenToucher.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"

namespace Game {
namespace {

using namespace FrameworkNotis;

const RegisterType<ScreenToucher, Behaviour> registered("ScreenToucher");

} // namespace

void ScreenToucher::Describe(TypeBuilder<ScreenToucher>& type) {
    type.Field<&ScreenToucher::eventSystem>("eventSystem");
}

// A listener's error ends the notifications of that touch only, or another finger's end would go unseen.
void ScreenToucher::OnUpdate() {
    for (const Touch& touch : Input::Touches())
        Guarded([&] { touch.IsOver() ? Conclude(touch) : Follow(touch); });
}

void ScreenToucher::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // The finger's last touch may have ended while this component was disabled.
        Forget(touch.fingerId);
        return;
    }
    // The record is new only once per touch, which keeps the down notifications from repeating.
    // Both records are made before posting, so a listener that throws neither causes a second down
    // nor stops later moves.
    if (AddPointerDownIgnoreUIRecord(touch.fingerId, touch.position)) {
        AddTempMoveRecord(touch.fingerId, touch.position);
        CallTouchDownIgnoreUIEvent(touch.fingerId, touch.position);
        CallTouchDownEvent(touch.fingerId, touch.position);
    }
    // If the first followed frame is already a move, its delta is zero, as the move record was
    // just set to this position.
    if (touch.phase == TouchPhase::Moved)
        CallTouchMoveEvent(touch.fingerId, touch.position);
}

void ScreenToucher::Conclude(const Touch& touch) {
    // Runs at the end even when a listener throws, and not sooner, because the click check still
    // needs the down records.
    const ScopeExit forget([&] { Forget(touch.fingerId); });
    if (touch.phase == TouchPhase::Cancelled) {
        // A cancelled touch posts this release alone, which is enough to end a drag, and never a
        // click.
        NotiCenter::DispatchStatic(SCREEN_TOUCH_UP_IGNORE_UI, touch.fingerId, touch.position);
    } else {
        CallTouchUpEvent(touch.fingerId, touch.position);
        CallTouchClickEvent(touch.fingerId, touch.position);
    }
}

void ScreenToucher::Forget(int id) {
    RemovePointerDownRecord(id);
    RemoveTempMoveRecord(id);
}

bool ScreenToucher::AddPointerDownRecord(int id, Vector2 position) {
    return _pointerDownPosi.try_emplace(id, position).second;
}

bool ScreenToucher::AddPointerDownIgnoreUIRecord(int id, Vector2 position) {
    return _pointerDownPosiIgnoreUI.try_emplace(id, position).second;
}

void ScreenToucher::RemovePointerDownRecord(int id) {
    _pointerDownPosi.erase(id);
    _pointerDownPosiIgnoreUI.erase(id);
}

bool ScreenToucher::IsPointerOverUIObject(int id, Vector2 position) const {
    const Handle<UI::EventSystem> system = eventSystem ? eventSystem : UI::EventSystem::Current();
    return system && (system->IsPointerOverObject(id) || !UI::EventSystem::RaycastAll(position).empty());
}

void ScreenToucher::CallTouchDownIgnoreUIEvent(int id, Vector2 position) {
    NotiCenter::DispatchStatic(SCREEN_TOUCH_DOWN_IGNORE_UI, id, position);
}

void ScreenToucher::CallTouchDownEvent(int id, Vector2 position) {
    // The interface check comes first, so a touch that starts over the interface gets no record
    // here and cannot become a SCREEN_TOUCH_CLICK later, even if it is released elsewhere.
    if (!IsPointerOverUIObject(id, position) && AddPointerDownRecord(id, position))
        NotiCenter::DispatchStatic(SCREEN_TOUCH_DOWN, id, position);
}

void ScreenToucher::CallTouchMoveEvent(int id, Vector2 position) {
    if (const auto last = _tempMovePosi.find(id); last != _tempMovePosi.end())
        NotiCenter::DispatchStatic(SCREEN_TOUCH_MOVE, id, position,
                                   position - std::exchange(last->second, position));
}

void ScreenToucher::CallTouchUpEvent(int id, Vector2 position) {
    NotiCenter::DispatchStatic(SCREEN_TOUCH_UP_IGNORE_UI, id, position);
    // Only the place of release matters, so this can be posted for a touch that had no
    // SCREEN_TOUCH_DOWN.
    if (!IsPointerOverUIObject(id, position))
        NotiCenter::DispatchStatic(SCREEN_TOUCH_UP, id, position);
}

void ScreenToucher::CallTouchClickEvent(int id, Vector2 position) {
    const auto down = _pointerDownPosiIgnoreUI.find(id);
    // A touch that ended before a followed frame has no down record and makes no click. Otherwise
    // a shift of (10, 10) gives 200 and still clicks, while (10, 11) gives 221 and does not.
    if (down == _pointerDownPosiIgnoreUI.end() || (position - down->second).SqrMagnitude() > CLICK_JUDGE)
        return;
    NotiCenter::DispatchStatic(SCREEN_TOUCH_CLICK_IGNORE_UI, id, position);
    if (_pointerDownPosi.contains(id) && !IsPointerOverUIObject(id, position))
        NotiCenter::DispatchStatic(SCREEN_TOUCH_CLICK, id, position);
}

} // namespace Game
