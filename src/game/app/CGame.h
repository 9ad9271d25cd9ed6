#pragma once

#include "engine/scene/Handle.h"
#include "game/core/LazySingleton.h"
#include "game/core/events/NotiCenter.h"
#include "game/core/fixed/FFactor.h"
#include "game/core/states/StateMachine.h"

namespace Engine {
class Camera;
}

namespace Game {

class AudioManager;
class ContentPackHooks;
class CorvidChat;
class GameUpdater;
class SfxManager;

/// The game object: it owns the long-lived services and the game's states, and passes GameRoot's ticks on to
/// them. It exists from the beginning of the boot, and is initialised at its end. Main thread only.
class CGame final : public LazySingleton<CGame> {
public:
    CGame();
    ~CGame() override;

    /// Once the scripts have started: makes the services, enters INITIALIZE and loads the settings.
    void Init();
    /// Also fit for a game that was not, or only partly, initialised.
    void Dispose() override;

    /// After Init. Seconds.
    void Tick(float deltaTime);
    void LateTick(float deltaTime);
    void FixedTick();

    /// A state may enter itself again.
    void ChangeState(std::string_view stateName, const TuplePtr& enterParam = nullptr);

    /// These do nothing once the update screen is gone.
    void FakeProgress(float begin, float end, float duration);
    void OnLoadingProgress(float progress, const std::string& label);
    void DestroyGameUpdater();

    /// What effects age by.
    float totalTimeScaleWithPaused() const { return paused ? 0 : deltaTimeScale; }

    std::shared_ptr<SfxManager> SfxMgr;
    std::shared_ptr<AudioManager> AudioMgr;
    CorvidChat* ChatMgr = nullptr;
    Handle<GameUpdater> gameUpdater;
    Handle<Camera> uiCamera_front;
    /// From screen pixels to the user interface's units.
    float resolutionScale = 0;

    /// Carries GP_Notis.
    NotiCenter notiCenter;

    bool paused = false;
    /// The game's speed, in both forms.
    float deltaTimeScale = 1;
    FFactor deltaTimeScaleFixed{1, 1};

private:
    StateMachine m_machine;
    std::unique_ptr<ContentPackHooks> m_contentPackHooks;
};

} // namespace Game
