/*
 * Makes the animation player, the behaviour that carries one and the animation event receiver
 * available to scripts under the module name Framework.Animation. Bind lists the members scripts
 * can reach, and the Bindings object at the end takes Bind while static objects are being
 * initialised. The quoted strings are the names scripts use, so a C++ member can be renamed while
 * its string has to stay.
 */
#include "game/bindings/Bindings.h"
#include "game/gameplay/animation/AnimationEventCallback.h"
#include "game/gameplay/animation/AnimationPlayerAgentMono.h"

namespace Game {
namespace {

void Bind(Module& module) {
    // Shared by the four PushAnimQuest variants, so their last three parameters have to stay
    // alike; a variant that departs from the others needs its own Defaults.
    const Defaults plainStart(0.0f, false, 0.0);
    Class<AnimationPlayer>(module, "AnimationPlayer")
        .Constructor<Handle<Animator>, std::string>()
        .Function<&AnimationPlayer::Dispose>("Dispose")
        .Function<&AnimationPlayer::Tick>("Tick")
        .Function<&AnimationPlayer::PushAnimQuest>("PushAnimQuest", plainStart)
        .Function<&AnimationPlayer::PushAnimQuestAsync>("PushAnimQuestAsync", plainStart)
        .Function<&AnimationPlayer::PushAnimQuestWithExt>("PushAnimQuestWithExt", plainStart)
        .Function<&AnimationPlayer::PushAnimQuestAsyncWithExt>("PushAnimQuestAsyncWithExt", plainStart)
        .Function<&AnimationPlayer::SetPlayerSpeed>("SetPlayerSpeed")
        .Function<&AnimationPlayer::SetAnimTime>("SetAnimTime")
        .Function<&AnimationPlayer::IsCurrAnim>("IsCurrAnim")
        .Function<&AnimationPlayer::GetCurrAnimPath>("GetCurrAnimPath")
        .Function<&AnimationPlayer::SyncAnimPlayer>("SyncAnimPlayer", Defaults(nullptr, nullptr))
        .Function<&AnimationPlayer::IsAnimFinished>("IsAnimFinished")
        .Event<&AnimationPlayer::OnAnimFinished>("OnAnimFinished");

    // Both members are read-only, so a script can use the player and the animator but cannot swap
    // in another through this class.
    Class<AnimationPlayerAgentMono, Behaviour>(module, "AnimationPlayerAgentMono")
        .ReadOnly<&AnimationPlayerAgentMono::animPlayer>("animPlayer")
        .ReadOnly<&AnimationPlayerAgentMono::animator>("animator");

    Class<AnimationEventCallback, Behaviour>(module, "AnimationEventCallback")
        .Function<&AnimationEventCallback::GameEventString>("GameEventString")
        .Function<&AnimationEventCallback::GameEventInt>("GameEventInt")
        .Function<&AnimationEventCallback::GameEventFloat>("GameEventFloat")
        .Variable<&AnimationEventCallback::onEventInt>("onEventInt")
        .Variable<&AnimationEventCallback::onEventFloat>("onEventFloat")
        .Variable<&AnimationEventCallback::onEventString>("onEventString");
}

const Bindings bindings("Framework.Animation", Bind);

} // namespace
} // namespace Game
