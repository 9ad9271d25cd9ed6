/*
 * Answers a tap in a fixed order: the delegate, then the game event, then the log line. The
 * described fields include those inherited from ColliderTap.
 */
#include "game/gameplay/touch/TouchClick.h"

#include "base/Log.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/events/GameEventManager.h"

namespace Game {
namespace {

const RegisterType<TouchClick, Behaviour> registered("TouchClick");

} // namespace

void TouchClick::Describe(TypeBuilder<TouchClick>& type) {
    type.Field<&TouchClick::CastMaxDist>("CastMaxDist")
        .Field<&TouchClick::collider>("collider")
        .Field<&TouchClick::ClickMessage>("ClickMessage")
        .Field<&TouchClick::EnableClick>("EnableClick")
        .Field<&TouchClick::EnableLog>("EnableLog");
}

void TouchClick::OnTapped() {
    // A handler may destroy this object, so the handle is tested before members are read again,
    // and once more after the event, whose listeners could do the same.
    const Handle<TouchClick> self(this);
    if (onClick)
        onClick(self);
    if (self && !ClickMessage.empty())
        GameEventManager::Instance()->SendEventImmediately(ClickMessage);
    if (self && EnableLog)
        Log::Info("Click Collider");
}

} // namespace Game
