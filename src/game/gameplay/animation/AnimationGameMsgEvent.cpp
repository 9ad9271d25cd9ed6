/*
 * Registers a component whose one message sends its string argument to the GameEventManager as an
 * event name. Describe binds the method directly, so no function here treats a missing argument
 * specially.
 */
#include "game/gameplay/animation/AnimationGameMsgEvent.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/events/GameEventManager.h"

namespace Game {
namespace {

const RegisterType<AnimationGameMsgEvent, Component> registered("AnimationGameMsgEvent");

} // namespace

void AnimationGameMsgEvent::Describe(TypeBuilder<AnimationGameMsgEvent>& type) {
    type.Message<&AnimationGameMsgEvent::GameEvent>("GameEvent");
}

void AnimationGameMsgEvent::GameEvent(const std::string& eventName) const {
    GameEventManager::Instance()->SendEvent(eventName);
}

} // namespace Game
