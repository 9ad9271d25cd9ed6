/*
 * Boots the game and then drives it from the engine's callbacks. OnStart launches DoStart, a
 * routine that sets the version, updates the resources, starts the scripts and initialises CGame,
 * one step after another over several frames; a flag holds back the frame callbacks until it is
 * through. From then on an update ticks the network, the game and the event manager in turn.
 * Pause, focus and quit go out as events, and low memory or a script's request starts a shared
 * cleanup routine. OnDestroy takes back the hooks of OnCreate and disposes of the game.
 */
#include "game/app/GameRoot.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/components/Camera.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/app/CGame.h"
#include "game/app/CGameSetting.h"
#include "game/app/StartUp.h"
#include "game/core/GameHooks.h"
#include "game/core/events/GameEventManager.h"
#include "game/core/resolution/ResolutionFitter.h"
#include "game/core/settings/GameVersion.h"
#include "game/datapool/DataPoolProxy.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/FileSystem.h"
#include "game/filesystem/screen/GameUpdater.h"
#include "game/media/audio/AudioPlayer.h"
#include "game/network/NetworkManager.h"
#include "game/platform/device/NativeUtil.h"
#include "game/platform/services/InternalGA.h"
#include "game/scenes/SceneEx.h"
#include "game/script/Calls.h"
#include "game/script/LuaScriptMgr.h"
#include "game/script/ScriptError.h"
#include "game/script/assets/LuaAssetHelper.h"
#include "game/tools/automation/TellisUtil.h"
#include "game/ui/localisation/LocalizationConfigManager.h"

namespace Game {
namespace {

const RegisterType<GameRoot, Behaviour> registered("GameRoot");

constexpr int kFrameRate = 60;
constexpr float kProgressBeforeScripts = 0.75f;

constexpr char kCatchUpConfirmed[] = "OnCatchUpDLCConfirmed";
constexpr std::int32_t kCatchUpText = 147;

template <class T>
Handle<T> Required(const Handle<T>& found, std::string_view what) {
    if (!found)
        throw NullError(Format("the entry scene has no {0}", what));
    return found;
}

// An absent object and an object without the component end in the same NullError, which names the
// object.
template <class T>
Handle<T> RequiredComponent(std::string_view objectName) {
    const auto object = SceneObject::Find(objectName);
    return Required(object ? object->GetComponent<T>() : nullptr, objectName);
}

/// The user interface is laid out for 1920 by 1080, and keeps the side that would otherwise be cut.
float ResolutionScale() {
    // The result turns pixels into layout units. Fitted by height, a screen 1440 pixels high gives
    // 0.75; fitted by width, one 2048 pixels wide gives 0.9375.
    if (ResolutionFitter::GetCurrentResolutionType() >= ResolutionFitType::Approach_16_9)
        return 1080.0f / static_cast<float>(Screen::Height());
    return 1920.0f / static_cast<float>(Screen::Width());
}

void TrackLoggedError(LogLevel level, std::string_view text) {
    if (level != LogLevel::Error && level != LogLevel::Exception)
        return;
    const ScriptError parts(text);
    // The analytics' queries expect the blank.
    const char* const kind = level == LogLevel::Error ? "Error" : " Exception";
    InternalGA::GATrack(InternalGA::Event_LogError,
                        Format("{0},condition={1},stackTrace={2}", kind, parts.message, parts.traceback));
}

// Scripts free memory through the utility interface, which stands below the root component.
const bool cleanupHooked = [] {
    // Only the hook is stored during static initialisation. The instance is looked up when the
    // hook is called, which must not happen before OnCreate has set it.
    GameHooks::Get().cleanupMemory = [] { GameRoot::Instance()->CleanupMemory(); };
    return true;
}();

void OnUpdateDialog(const std::string& message) {
    NeedThePlayer("update", message);
}

void ShowPlanningProgress(float progress) {
    // Begin and end are equal and the duration is 0, so the bar is set to the value without a
    // run-up.
    if (const auto game = CGame::Instance())
        game->FakeProgress(progress, progress, 0);
}

Routine DelayRequestTrackingAuthorization() {
    co_await Seconds(1);
    NativeUtil::RequestTrackingAuthorizationWithCompletionHandler_IOS();
}

/// Whether any of the packs was not marked before.
bool MarkPacksBefore(std::int32_t stageId, bool alsoTheFirst) {
    const auto nodes = DataPoolProxy::Instance()->GetTable(E_DATA_POOL::MAIN, "dlc_nodes");
    if (!nodes)
        throw NullError("there is no table dlc_nodes");
    bool marked = false;
    for (std::int32_t index = 0; index < nodes->GetLength(); ++index) {
        const auto node = nodes->IndexOf(index);
        // For stage 5 this marks the packs of stages below 5, and the table's first row too if
        // asked, whatever its stage. The compound assignment does not short-circuit, so the
        // remaining packs are still marked after one has returned true.
        if (node->MemberOf("stage_id")->ToInterger() < stageId || (alsoTheFirst && index == 0))
            marked |= CFileSystem::GetInstance().MarkDLC(node->MemberOf("dlc_name")->ToString());
    }
    return marked;
}

// Scripts are loose about what they send with an event.
std::int32_t ToInteger(const Value& value) {
    // Both "12" and 12 give 12.
    return value.IsString() ? Parse<std::int32_t>(value.AsString()) : value.AsInt();
}

bool ToFlag(const Value& value) {
    // A number is true unless it is 0, and null is false. What is left is read as a boolean.
    return value.IsNumber() ? value.AsDouble() != 0 : !value.IsNull() && value.AsBool();
}

} // namespace

void GameRoot::Describe(TypeBuilder<GameRoot>& type) {
    type.Field<&GameRoot::LogAudio>("LogAudio")
        .Field<&GameRoot::useEditorLuaByteCode>("useEditorLuaByteCode")
        .Field<&GameRoot::useTellis>("useTellis")
        .Message<&GameRoot::OnConfigurationChanged>("OnConfigurationChanged");
}

void GameRoot::OnCreate() {
    // Set first, because the cleanup hook reaches this object through the instance.
    _instance = this;
    PrepareDesktop();
    SceneEx::Initialize();
    Log::Info(Application::DataFolder().string());
    KeepAcrossScenes(Owner());
    // Holds until something sets another rate, as CGameSetting::SetPowerSaveMode does with 20 or
    // 30.
    Application::SetTargetFrameRate(kFrameRate);
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    // This subscription and the next one refer to code that needs a live root, and OnDestroy
    // removes both.
    Application::LowMemory() += {this, &GameRoot::OnLowMemory};
    Log::Listeners() += TrackLoggedError;
    if (useTellis)
        Tools::TellisUtil::Init();
}

void GameRoot::PrepareDesktop() const {
    AudioPlayer::DebugLog = LogAudio;
    LuaScriptMgr::UseEditorBC = useEditorLuaByteCode;
}

void GameRoot::OnStart() {
    // Runs beside the boot, which does not wait for it.
    StartRoutine(DelayRequestTrackingAuthorization());
    StartRoutine(Essential(DoStart()));
}

Routine GameRoot::DoStart() {
    InitVersion();
    co_await NextFrame();

    // The game object has to exist before the update, because the update screen is held by it and
    // progress is reported through it. Its Init comes only at the end, after the scripts.
    CGame::CreateInstance();
    _cGame = CGame::Instance();
    _cGame->gameUpdater = RequiredComponent<GameUpdater>("GameUpdater");
    co_await UpdateResources();
    co_await NextFrame();

    co_await StartScripts();

    KeepEntryObjects();
    RegisterEvents();
    _cGame->Init();
    // Set last: the boot waits across frames, during which the engine keeps calling the update
    // methods, and CGame must not be ticked before its Init.
    m_inited = true;
}

void GameRoot::InitVersion() {
    std::vector<std::string> fields;
    // A file that cannot be read leaves the list empty, and the boot goes on with the fallbacks
    // below.
    Guarded([&] {
        if (const auto file = FileHelper::ReadAllText(ResourcePaths::APP_BRANCH_FILEPATH); file.error.empty())
            fields = Split(file.text, '=');
    });
    // A text of "1=abc" gives China and abc. An empty one, or one that begins with another field,
    // gives Global, and without a second field the subversion is UNKNOWN.
    GameVersion::CurrentVersion = !fields.empty() && fields[0] == "1" ? "China" : "Global";
    GameVersion::SubVersion = fields.size() > 1 ? fields[1] : "UNKNOWN";
    Log::Info("CurrentVersion:" + GameVersion::CurrentVersion);
    Log::Info("SubVersion:" + GameVersion::SubVersion);
}

Routine GameRoot::UpdateResources() {
    // The screen must stay on during a long download, and the timeout found here is put back after
    // it.
    const int sleepTimeoutBefore = Screen::SleepTimeout();
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    co_await NextFrame();
    co_await NextFrame();

    _cGame->gameUpdater->onDialog += OnUpdateDialog;
    // Planning progress exists only on this kind of file system; with another kind the step is
    // left out.
    if (auto* const versioned = dynamic_cast<FileSystem*>(&CFileSystem::GetInstance()))
        versioned->onPlanningProgress += ShowPlanningProgress;

    const double timeBeforeUpdate = Time::Real();
    TrackTime(InternalGA::Event_BeforeUpdate);
    co_await _cGame->gameUpdater->DoUpdate();

    Screen::SetSleepTimeout(sleepTimeoutBefore);
    TrackTime(InternalGA::Event_AfterUpdate);
    // Sent only when something was downloaded. The speed is in KiB per second over the whole of
    // DoUpdate: 5242880 bytes in 10 seconds give 512.
    if (const std::int64_t bytes = _cGame->gameUpdater->UpdateDataBytes; bytes > 0) {
        const auto seconds = static_cast<float>(Time::Real() - timeBeforeUpdate);
        InternalGA::GATrack(InternalGA::Event_UpdateSpeed,
                            NumberToText(static_cast<float>(bytes) / 1024 / seconds));
    }
}

Routine GameRoot::StartScripts() {
    DataPoolProxy::Instance()->Init(CGameSetting::CurLanguage);
    _cGame->FakeProgress(kProgressBeforeScripts, kProgressBeforeScripts, 0);
    // ResolutionScale asks the fitter for its type, so the fitter is initialised first.
    ResolutionFitter::Init();
    _cGame->resolutionScale = ResolutionScale();
    // Called for its effect alone; the instance is not needed here.
    LocalizationConfigManager::Instance();

    TrackTime(InternalGA::Event_BeforeLuaInit);
    co_await LuaScriptMgr::Instance().CoInit();
    TrackTime(InternalGA::Event_AfterLuaInit);
}

// Takes the front camera, the main camera and the event system out of the entry scene's lifetime.
// They are found by name or tag, so this must run while that scene is still there. If one is
// absent, the NullError ends DoStart before CGame::Init, and the ticks never begin.
void GameRoot::KeepEntryObjects() {
    _cGame->uiCamera_front = RequiredComponent<Camera>("UICamera_Front");
    KeepAcrossScenes(_cGame->uiCamera_front->Owner());
    KeepAcrossScenes(*Required(SceneObject::FindWithTag("MainCamera"), "object tagged MainCamera"));
    KeepAcrossScenes(*Required(SceneObject::Find("EventSystem"), "EventSystem"));
}

void GameRoot::RegisterEvents() {
    GameEventManager& events = *GameEventManager::Instance();
    events.RegisterEvent("CHECK_DLC_MARKS_BY_STAGE_ID", OnCheckDLCMarksByStageID);
    events.RegisterEvent("REPAIR_RES_CONFIRMED", OnRepairResConfirmed);
    // The message box in OnCheckDLCMarksByStageID sends this event when it is confirmed, which is
    // why both places share the constant.
    events.RegisterEvent(kCatchUpConfirmed, [](const Value::List&) { NativeUtil::RestartApp(0); });
}

void GameRoot::OnFixedUpdate() {
    if (m_inited)
        _cGame->FixedTick();
}

void GameRoot::OnUpdate() {
    if (!m_inited)
        return;
    // A failing listener, or an error that a session has met, is logged here, and the frame goes on.
    Guarded(NetworkManager::Tick);
    _cGame->Tick(Time::Delta());
    GameEventManager::Instance()->Tick();
}

void GameRoot::OnLateUpdate() {
    if (!m_inited)
        return;
    _cGame->LateTick(Time::Delta());
    LuaAssetHelper::Instance().LateTick();
}

void GameRoot::OnApplicationPause(bool paused) {
    Log::Info(Format("Game Root OnApplicationPause:{0}", paused));
    // Unlike the ticks, this does not wait for the end of the boot, so listeners can hear it while
    // the game is not yet initialised.
    GameEventManager::Instance()->SendEventImmediately("ON_APPLICATION_PAUSE", {paused});
}

void GameRoot::OnApplicationFocus(bool focused) {
    Log::Info(Format("Game Root OnApplicationFocus:{0}", focused));
    GameEventManager::Instance()->SendEventImmediately("ON_APPLICATION_FOCUS", {focused});
}

void GameRoot::OnApplicationQuit() {
    Log::Info("Game Root OnApplicationQuit");
    // Guarded so that a failing listener cannot keep the data pools from being disposed of.
    Guarded([] { GameEventManager::Instance()->SendEventImmediately("ON_APPLICATION_QUIT"); });
    DataPoolProxy::Instance()->Dispose();
}

void GameRoot::OnDestroy() {
    Application::LowMemory() -= {this, &GameRoot::OnLowMemory};
    Log::Listeners() -= TrackLoggedError;
    // There is no game if the root goes before DoStart has created it.
    if (const auto game = CGame::Instance())
        game->Dispose();
    NetworkManager::OnApplicationQuit();
    SceneEx::Release();
    if (useTellis)
        Tools::TellisUtil::Release();
}

void GameRoot::OnLowMemory() {
    Log::Info("GameRoot.OnLowMemory");
    StartCleanup();
}

void GameRoot::CleanupMemory() {
    Log::Info("GameRoot.CleanupMemory");
    StartCleanup();
}

void GameRoot::StartCleanup() {
    // Low memory and the scripts can ask at the same time. A request that arrives during a cleanup
    // is dropped, not queued.
    if (!isCleaning)
        StartRoutine(CleanupRoutine());
}

Routine GameRoot::CleanupRoutine() {
    isCleaning = true;
    // Resets the flag however the routine ends, also by an exception. If it stayed set, no later
    // cleanup could start.
    const ScopeExit finish([this] { isCleaning = false; });
    Guarded([] { Util::CallFunction("Cleanup"); });
    Util::ExecuteLuaSnippets("collectgarbage()");
    co_await NextFrame();

    // What the first collection freed has dropped references to further script values since.
    if (Tether::LuaState* const state = LuaScriptMgr::GetMainState())
        state->CollectGarbage();
    co_await NextFrame();

    // Comes after both collections, because an asset still held by an uncollected script value
    // would count as used.
    co_await Resources::UnloadUnusedAssets();
}

void GameRoot::OnCheckDLCMarksByStageID(const Value::List& args) {
    GameEventManager& events = *GameEventManager::Instance();
    // With the server switched off, the condition stops before any pack is marked. The scripts
    // then hear at once that they can go on, as they do when no mark is new; otherwise the player
    // is asked first, and confirming restarts the app.
    if (!ResourcePaths::IsServerSwitchedOff() && MarkPacksBefore(ToInteger(At(args, 0)), ToFlag(At(args, 1))))
        events.SendEvent("UI_MESSAGEBOX", {PanelText(kCatchUpText), 1, kCatchUpConfirmed});
    else
        events.SendEventImmediately("DLC_STATES_READY");
}

void GameRoot::OnRepairResConfirmed(const Value::List&) {
    // The marker has to be on disk before the restart, since nothing in memory outlives it. One
    // that is already there is left as it is.
    if (!std::filesystem::exists(ResourcePaths::LOCAL_FORCE_CLEAR()))
        WriteFile(ResourcePaths::LOCAL_FORCE_CLEAR(), "true");
    NativeUtil::RestartApp(0);
}

void GameRoot::OnConfigurationChanged(const std::string& message) {
    Log::Info("xoxo OnJavaMessage " + message);
    Log::Info(Format("xoxo Screen size={0}*{1}", Screen::Width(), Screen::Height()));

    const Value configuration = ParseJson(message);
    const int width = configuration.Member("width").AsInt();
    const int height = configuration.Member("height").AsInt();
    // Unused, but a message without it is malformed.
    configuration.Member("orientation").AsInt();
    // A size of 0 or less is ignored: the resolution stays, and the scripts get no event.
    if (width < 1 || height < 1)
        return;
    Screen::SetResolution(width, height, true);
    GameEventManager::Instance()->SendEvent("C_ANDROID_FOLDSTATE", {false, 0});
}

} // namespace Game
