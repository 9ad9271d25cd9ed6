/*
 * Reports the life of a particle placeholder to the scripts as game events, and clears its baked
 * children when it is created. SendEvent is the one way out: it records the status, picks the
 * event's name and decides whether the event is queued, sent at once or held back. GetHideTime
 * later reads that status together with the time stamped by OnDisable.
 */
#include "game/ui/images/LazyLoadParticle.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/events/GameEventManager.h"

namespace Game {
namespace {

const RegisterType<LazyLoadParticle, Behaviour> registered("LazyLoadParticle");

/// In the order of MessageEnum.
constexpr std::string_view kEvents[] = {"LAZY_LOAD_PARTICLE_AWAKE", "LAZY_LOAD_PARTICLE_ENABLE",
                                        "LAZY_LOAD_PARTICLE_DISABLE", "LAZY_LOAD_PARTICLE_DESTROY",
                                        "LAZY_LOAD_PARTICLE_PRELOAD"};

} // namespace

void LazyLoadParticle::Describe(TypeBuilder<LazyLoadParticle>& type) {
    type.Field<&LazyLoadParticle::particlePath>("particlePath")
        .Field<&LazyLoadParticle::editorErrorType>("editorErrorType")
        .Field<&LazyLoadParticle::ignoreParticle>("ignoreParticle")
        .Field<&LazyLoadParticle::isPreloadNode>("isPreloadNode");
}

void LazyLoadParticle::PreloadParticle() {
    if (editorErrorType != 0)
        return;
    // Set before sending, because listeners run inside the call and receive this component as an
    // argument.
    isPreloadNode = true;
    SendEvent(MessageEnum::Preload);
}

float LazyLoadParticle::GetHideTime() const {
    if (statusCode != static_cast<int>(MessageEnum::Disabled))
        return 0;
    // Disabled at 10.0 and asked at 12.5, it gives 2.5. The lower bound keeps the result from
    // going negative.
    return static_cast<float>(std::max(Time::Real() - lastDisableTime, 0.0));
}

Handle<SceneObject> LazyLoadParticle::GetParticleGo() const {
    return IsParticleExist() ? Owner().Children().front().get() : nullptr;
}

void LazyLoadParticle::SendEvent(MessageEnum messageEnum) {
    if (ignoreParticle)
        return;
    // The enum value doubles as the index into kEvents: Disabled is 2, and entry 2 is
    // "LAZY_LOAD_PARTICLE_DISABLE". The status is stored even when the error code then holds the
    // event back.
    statusCode = static_cast<int>(messageEnum);
    const std::string_view event = At(kEvents, statusCode);
    const Value::List args{editorErrorType, particlePath, Handle<Object>(this)};
    // There is no test of the error code for a preload here, as PreloadParticle has already made
    // it.
    if (messageEnum == MessageEnum::Preload)
        GameEventManager::Instance()->SendEventImmediately(event, args);
    else if (messageEnum == MessageEnum::Created || editorErrorType == 0)
        GameEventManager::Instance()->SendEvent(event, args);
}

// At once, so that a script that preloads in this very frame does not take the baked copy for its own.
void LazyLoadParticle::TryRemoveChildren() {
    if (ignoreParticle || editorErrorType != 0)
        return;
    // Destroying a child at once changes the list of children, so the handles are copied before
    // the first one goes.
    std::vector<Handle<SceneObject>> children;
    for (const auto& child : Owner().Children())
        children.emplace_back(child.get());
    std::for_each(children.rbegin(), children.rend(), DestroyImmediate);
}

void LazyLoadParticle::OnCreate() {
    TryRemoveChildren();
    SendEvent(MessageEnum::Created);
}

void LazyLoadParticle::OnDisable() {
    lastDisableTime = Time::Real();
    SendEvent(MessageEnum::Disabled);
}

} // namespace Game
