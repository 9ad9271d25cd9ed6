#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Stands in for a particle effect. It removes the copy that the scene has baked under it, and reports its
/// own life as the game events "LAZY_LOAD_PARTICLE_…", with its error code, the effect's path and itself. The
/// scripts load and attach the effect.
class LazyLoadParticle final : public Behaviour {
public:
    enum class MessageEnum { Created, Enabled, Disabled, Destroyed, Preload };

    static void Describe(TypeBuilder<LazyLoadParticle>& type);

    /// The event of this one is delivered inside the call; the others are queued.
    void PreloadParticle();
    /// Real seconds for which it has been disabled, or 0.
    float GetHideTime() const;

    bool IsParticleExist() const { return !Owner().Children().empty(); }
    /// The first child, if there is one.
    Handle<SceneObject> GetParticleGo() const;

    void SendEvent(MessageEnum messageEnum);
    void TryRemoveChildren();

    std::string particlePath;
    /// Other than 0 for an effect that the art tools could not take out: it stays, and only the creation is
    /// reported.
    int editorErrorType = 0;
    /// Makes it do nothing at all.
    bool ignoreParticle = false;
    /// The last MessageEnum.
    int statusCode = 0;
    bool isPreloadNode = false;

private:
    void OnCreate() override;
    void OnEnable() override { SendEvent(MessageEnum::Enabled); }
    void OnDisable() override;
    void OnDestroy() override { SendEvent(MessageEnum::Destroyed); }

    double lastDisableTime = 0;
};

} // namespace Game
