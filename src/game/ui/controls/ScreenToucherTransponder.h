#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

class INotification;

/// Sends each screen-touch notification on at once as the game event of the same name, with the pointer's
/// id and screen position, and for a move also its movement.
class ScreenToucherTransponder : public Behaviour {
private:
    void OnStart() override;
    void OnDestroy() override;

    void OnTouch(const INotification& noti);
    void OnMove(const INotification& noti);
};

} // namespace Game
