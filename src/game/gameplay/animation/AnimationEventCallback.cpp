/*
 * Routes three named clip events to delegates: a free function unpacks the event's Value and calls
 * the component's method, which calls its delegate if one is set. Without one the event is
 * dropped.
 */
#include "game/gameplay/animation/AnimationEventCallback.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

// An event may come without an argument.
void ReceiveString(AnimationEventCallback& self, const Value& argument) {
    self.GameEventString(argument.ToString());
}

// A null argument becomes 0 here, so AsInt is asked only for a value that exists.
void ReceiveInt(AnimationEventCallback& self, const Value& argument) {
    self.GameEventInt(argument.IsNull() ? 0 : argument.AsInt());
}

void ReceiveFloat(AnimationEventCallback& self, const Value& argument) {
    self.GameEventFloat(argument.IsNull() ? 0 : argument.AsFloat());
}

const RegisterType<AnimationEventCallback, Behaviour> registered("AnimationEventCallback");

} // namespace

// Binds the free functions rather than the methods, since only they see the raw Value and can tell
// a null one.
void AnimationEventCallback::Describe(TypeBuilder<AnimationEventCallback>& type) {
    type.Message<ReceiveString>("GameEventString")
        .Message<ReceiveInt>("GameEventInt")
        .Message<ReceiveFloat>("GameEventFloat");
}

void AnimationEventCallback::GameEventString(const std::string& param) const {
    if (onEventString)
        onEventString(param);
}

void AnimationEventCallback::GameEventInt(int param) const {
    if (onEventInt)
        onEventInt(param);
}

void AnimationEventCallback::GameEventFloat(float param) const {
    if (onEventFloat)
        onEventFloat(param);
}

} // namespace Game
