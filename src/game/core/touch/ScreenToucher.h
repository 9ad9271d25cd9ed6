#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

#include <map>

namespace Engine::UI {
class EventSystem;
}

namespace Game {

/// Posts each frame's touches as the SCREEN_TOUCH notifications of FrameworkNotis. The names that end in
/// _IGNORE_UI are posted for every touch, the others only away from the user interface.
///
/// A touch counts as down from its first moved or stationary frame.
class ScreenToucher : public Behaviour {
public:
    /// The largest squared distance in pixels between the down and the up of a click.
    static constexpr float CLICK_JUDGE = 200;

    static void Describe(TypeBuilder<ScreenToucher>& type);

    /// Both answer false, and keep the old position, for a pointer that is recorded already.
    bool AddPointerDownRecord(int id, Vector2 position);
    bool AddPointerDownIgnoreUIRecord(int id, Vector2 position);
    /// Removes both kinds of record.
    void RemovePointerDownRecord(int id);
    void AddTempMoveRecord(int id, Vector2 position) { _tempMovePosi[id] = position; }
    void RemoveTempMoveRecord(int id) { _tempMovePosi.erase(id); }

    /// False when there is no event system.
    bool IsPointerOverUIObject(int id, Vector2 position) const;

    /// Each posts those of its notifications that the pointer's records and position call for.
    void CallTouchDownIgnoreUIEvent(int id, Vector2 position);
    void CallTouchDownEvent(int id, Vector2 position);
    void CallTouchMoveEvent(int id, Vector2 position);
    void CallTouchUpEvent(int id, Vector2 position);
    void CallTouchClickEvent(int id, Vector2 position);

    /// The current one unless set.
    Handle<UI::EventSystem> eventSystem;

private:
    void OnUpdate() override;

    void Follow(const Touch& touch);
    void Conclude(const Touch& touch);
    void Forget(int id);

    std::map<int, Vector2> _pointerDownPosi;
    std::map<int, Vector2> _pointerDownPosiIgnoreUI;
    std::map<int, Vector2> _tempMovePosi;
};

} // namespace Game
