/*
 * Bridges two event systems: it listens to NotiCenter and forwards through GameEventManager under
 * the unchanged name. OnStart and OnDestroy walk the same name table, so additions and removals
 * match. Moves have their own handler because their payload has a third value.
 */
#include "game/ui/controls/ScreenToucherTransponder.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/GameEventManager.h"
#include "game/core/events/NotiCenter.h"

namespace Game {
namespace {

const RegisterType<ScreenToucherTransponder, Behaviour> registered("ScreenToucherTransponder");

using namespace FrameworkNotis;
// Names listed here must carry exactly an int and a Vector2, since OnTouch unpacks that pair. A
// notification with another payload needs its own handler, as the move has.
constexpr const char* kTouches[] = {SCREEN_TOUCH_CLICK, SCREEN_TOUCH_CLICK_IGNORE_UI,
                                    SCREEN_TOUCH_DOWN,  SCREEN_TOUCH_DOWN_IGNORE_UI,
                                    SCREEN_TOUCH_UP,    SCREEN_TOUCH_UP_IGNORE_UI};

} // namespace

void ScreenToucherTransponder::OnStart() {
    for (const char* name : kTouches)
        NotiCenter::AddStaticListener(name, {this, &ScreenToucherTransponder::OnTouch});
    NotiCenter::AddStaticListener(SCREEN_TOUCH_MOVE, {this, &ScreenToucherTransponder::OnMove});
}

void ScreenToucherTransponder::OnDestroy() {
    // The listeners were added with a plain this, so they must be gone before the object is. Each
    // removal names the same object and method as its addition.
    for (const char* name : kTouches)
        NotiCenter::RemoveStaticListener(name, {this, &ScreenToucherTransponder::OnTouch});
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_MOVE, {this, &ScreenToucherTransponder::OnMove});
}

void ScreenToucherTransponder::OnTouch(const INotification& noti) {
    const auto& [id, position] = noti.Values<int, Vector2>();
    GameEventManager::Instance()->SendEventImmediately(noti.name(), {id, Value::Boxed(position)});
}

void ScreenToucherTransponder::OnMove(const INotification& noti) {
    const auto& [id, position, delta] = noti.Values<int, Vector2, Vector2>();
    GameEventManager::Instance()->SendEventImmediately(noti.name(),
                                                       {id, Value::Boxed(position), Value::Boxed(delta)});
}

} // namespace Game
