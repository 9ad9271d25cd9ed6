/*
 * While automatic refresh is on, a countdown run each frame leads to RefreshState, which compares
 * the device's fold state with CurrentState and posts an event only on a change. A device failure
 * ends in ReadFoldState.
 */
#include "game/platform/device/FoldableScreenManager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/events/GameEventManager.h"
#include "game/platform/PlatformServices.h"

namespace Game {
namespace {

const RegisterType<FoldableScreenManager, Behaviour> registered("FoldableScreenManager");

std::optional<int> ReadFoldState() {
    try {
        return PlatformServices::Current().device->FoldState();
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

Handle<FoldableScreenManager> FoldableScreenManager::Instance() {
    if (!m_instance) {
        m_instance = SceneObject::Create("FoldableScreenManager")->AddComponent<FoldableScreenManager>();
        KeepAcrossScenes(m_instance->Owner());
    }
    return m_instance;
}

void FoldableScreenManager::RefreshState() {
    // After a failed read this is CurrentState itself, so the comparison below finds no change.
    const int state = ReadFoldState().value_or(CurrentState);
    // Any number is stored, but only 0 to 2 are posted: from 0, a 2 sends {true, 2}, while a 3 is
    // kept silently.
    if (std::exchange(CurrentState, state) != state && state >= Closed && state <= HalfOpened)
        GameEventManager::Instance()->SendEvent("C_ANDROID_FOLDSTATE", {state != Closed, state});
}

void FoldableScreenManager::OnStart() {
    m_CheckTime = CheckDeltaTime;
}

void FoldableScreenManager::OnUpdate() {
    if (!EnableAutoRefresh)
        return;
    m_CheckTime -= Time::Delta();
    if (m_CheckTime < 0) {
        // Starting over from the full interval makes a long frame cause one poll, not several.
        m_CheckTime = CheckDeltaTime;
        RefreshState();
    }
}

} // namespace Game
