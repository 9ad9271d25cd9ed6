/*
 * Holds the game together: it starts the managers and the state machine, drives them through the
 * three ticks and takes them down again. Init has to come before the first tick, since the ticks
 * use the managers unchecked. Lower layers reach the game through hooks set at static
 * initialisation, and loading progress passes through to the updater screen while there is one.
 */
#include "game/app/CGame.h"

#include "base/Log.h"
#include "game/app/CGameSetting.h"
#include "game/app/CGameStateGame.h"
#include "game/app/CGameStateInitialize.h"
#include "game/app/ContentPackHooks.h"
#include "game/core/GameHooks.h"
#include "game/filesystem/screen/GameUpdater.h"
#include "game/media/audio/AudioManager.h"
#include "game/network/chat/CorvidChat.h"
#include "game/render/effects/SfxManager.h"
#include "game/script/LuaScriptMgr.h"
#include "game/script/ScriptHostHooks.h"

namespace Game {

namespace {

// The floors below the game ask it through these.
const bool hooked = [] {
    ScriptHostHooks::Get().reportProgress = [](float progress) {
        // The game is looked up at each call, because the hooks are set before it exists and may
        // outlive it; without one, progress is dropped and the time scale below is 1.
        if (const auto game = CGame::Instance())
            game->FakeProgress(progress, progress, 0);
    };
    GameHooks& hooks = GameHooks::Get();
    hooks.timeScaleWithPaused = [] {
        const auto game = CGame::Instance();
        return game ? game->totalTimeScaleWithPaused() : 1;
    };
    hooks.resolutionScale = []() -> std::optional<float> {
        if (const auto game = CGame::Instance())
            return game->resolutionScale;
        return std::nullopt;
    };
    return true;
}();

} // namespace

CGame::CGame() : m_machine(this) {}

CGame::~CGame() = default;

void CGame::Init() {
    m_contentPackHooks = std::make_unique<ContentPackHooks>(LuaScriptMgr::Instance().OpenState());

    SfxMgr = SfxManager::Instance();
    AudioMgr = AudioManager::Instance();
    ChatMgr = &CorvidChat::Instance();
    ChatMgr->Init();

    m_machine.AddState<CGameStateInitialize>();
    m_machine.AddState<CGameStateGame>();
    // The states are added first, so that the machine knows the name it is asked to enter.
    ChangeState(E_Game_State::INITIALIZE);

    CGameSetting::LoadSettingData();
}

void CGame::Dispose() {
    // The hooks were made with the script state and go first, before the managers are taken down.
    m_contentPackHooks.reset();
    // Scripts hear of the disconnection, and an error of theirs must not leave the rest standing.
    if (ChatMgr)
        Guarded([&] { ChatMgr->Release(); });
    if (SfxMgr)
        SfxMgr->Dispose();
    if (AudioMgr)
        AudioMgr->Dispose();
    m_machine.Dispose();
    LazySingleton::Dispose();
}

void CGame::Tick(float deltaTime) {
    m_machine.Update(deltaTime);
    ChatMgr->Tick(deltaTime);
}

void CGame::LateTick(float deltaTime) {
    SfxMgr->Tick(deltaTime, totalTimeScaleWithPaused());
    AudioMgr->Tick(deltaTime);
    m_machine.LateUpdate(deltaTime);
}

void CGame::FixedTick() {
    m_machine.FixedTick(Time::FixedDelta());
}

void CGame::ChangeState(std::string_view stateName, const TuplePtr& enterParam) {
    m_machine.ChangeState(stateName, enterParam, true);
}

void CGame::FakeProgress(float begin, float end, float duration) {
    if (gameUpdater)
        gameUpdater->FakeProgress(begin, end, duration);
}

void CGame::OnLoadingProgress(float progress, const std::string& label) {
    if (gameUpdater)
        gameUpdater->OnLoadingProgress(progress, label);
}

void CGame::DestroyGameUpdater() {
    // The member is emptied before the screen is destroyed, so progress that arrives later is
    // ignored and a second call does nothing.
    if (const auto screen = std::exchange(gameUpdater, nullptr))
        Destroy(screen->Owner());
}

} // namespace Game
