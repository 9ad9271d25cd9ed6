/*
 * Switches overlays that live on objects kept across scenes, made on first need through
 * KeptObjectWith, and passes splash requests on to the water manager if there is one.
 */
#include "game/script/util/Overlays.h"

#include "engine/scene/Scenes.h"
#include "game/core/diagnostics/FPSDisplay.h"
#include "game/render/effects/look/ServerTimerDisplay.h"
#include "game/render/screen/SimpleScreenWaterManager.h"

namespace Game::Util {
namespace {

/// Made by the first DrawOn; none at first.
Handle<ServerTimerDisplay> serverTime;

template <class T>
Handle<T> KeptObjectWith(std::string name) {
    const auto object = SceneObject::Create(std::move(name));
    KeepAcrossScenes(*object);
    return object->AddComponent<T>();
}

} // namespace

void ShowFPS(bool active) {
    // Searched for on each call, so an overlay that is already in the scene is used instead of
    // adding a second.
    Handle<FPSDisplay> display = SceneObject::FindOfType<FPSDisplay>();
    if (!display)
        display = KeptObjectWith<FPSDisplay>("FPS");
    display->SetEnabled(active);
}

void DrawOn(bool isShow, const std::string& content) {
    if (!serverTime)
        serverTime = KeptObjectWith<ServerTimerDisplay>("ServerTimeDisplay");
    // Hiding goes through Show as well, so the component gets the flag and the text each time.
    serverTime->SetEnabled(isShow);
    serverTime->Show(isShow, content);
}

void SetScreenSplash() {
    if (SimpleScreenWaterManager::Instance)
        SimpleScreenWaterManager::Instance->ShowSplash();
}

void ShowSplashDecay(float decay) {
    if (SimpleScreenWaterManager::Instance)
        SimpleScreenWaterManager::Instance->ShowSplashDecay(decay);
}

} // namespace Game::Util
