/*
 * Runs the start screen: it shows the logo, compares the app's number with the server's, brings
 * the resources up to date and displays progress and errors. DoUpdate repeats CheckAppNumber and
 * then UpdateResources until each sets _step_done. A failure opens a dialog and sets
 * _interrupt_by_dialog; its button usually leads on to _waiting_for_retry, which a touch clears.
 * Both steps begin with WaitForNetwork, which holds them until the two flags are clear, so a
 * failed step only has to return to be tried again.
 */
#include "game/filesystem/screen/GameUpdater.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "base/http/Url.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"
#include "game/core/settings/GameSettingValues.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/RemoteBackups.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/screen/DataFolderProbe.h"
#include "game/filesystem/screen/PlatformUpdateConfig.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/device/NativeUtil.h"
#include "game/platform/services/AIHelpUtil.h"
#include "game/platform/services/InternalGA.h"

namespace Game {
namespace {

const RegisterType<GameUpdater, Behaviour> registered("GameUpdater");

constexpr double kLogoSeconds = 1.5;
// The rest of the bar belongs to the script host's start.
constexpr float kProgressAfterUpdate = 0.75f;

// The bar's length is its horizontal scale, so 0.75 shows three quarters of it.
void SetBar(const Handle<Transform>& bar, float progress) {
    bar->SetLocalScale({progress, 1, 1});
}

void SetCaption(UI::Button& button, const std::string& caption) {
    // The button needs a child named "text" that carries a UI::Text.
    button.GetTransform().Find("text")->Owner().GetComponent<UI::Text>()->SetText(caption);
}

/// Reads a small file of the server past every cache.
Routine ReadFresh(std::string url, ReadTextResult* result) {
    // The result belongs to the caller, which must keep it alive until this routine ends; the
    // callers here await it with a local variable.
    const auto keep = [result](const ReadTextResult& read) { *result = read; };
    Routine reading = FileHelper::ReadAllTextCoroutine(url + FileHelper::GenerateRandomURLParam(12), keep);
    co_await reading;
}

/// The server can send clients to another folder of its own.
void ApplyRootOverride(std::string_view text) {
    std::string folder(Trim(text));
    // A blank text means no override, and the root stays as it is.
    if (folder.empty())
        return;
    if (!folder.ends_with('/'))
        folder += '/';
    // The text " /beta/v2 " ends up as "beta/v2/" below REMOTE_IP. A lone "/" has no other
    // character, so all of it is erased and the folder is empty.
    folder.erase(0, folder.find_first_not_of('/'));
    ResourcePaths::REMOTE_ROOT = JoinUrl(ResourcePaths::REMOTE_IP, folder);
    Log::Info(Format("FileSystem.REMOTE_ROOT set to:{0} FileSystem.REMOTE_IP:{1} remoteRootSubStr:{2} .",
                     ResourcePaths::REMOTE_ROOT, ResourcePaths::REMOTE_IP, folder));
}

} // namespace

void GameUpdater::Describe(TypeBuilder<GameUpdater>& type) {
    type.Field<&GameUpdater::logo>("logo")
        .Field<&GameUpdater::bgm>("bgm")
        .Field<&GameUpdater::panel_go>("panel_go")
        .Field<&GameUpdater::panel_update>("panel_update")
        .Field<&GameUpdater::tips_update>("tips_update")
        .Field<&GameUpdater::label_update_progress>("label_update_progress")
        .Field<&GameUpdater::update_progress_bar_total>("update_progress_bar_total")
        .Field<&GameUpdater::update_progress_bar_single>("update_progress_bar_single")
        .Field<&GameUpdater::panel_loading>("panel_loading")
        .Field<&GameUpdater::tips_loading>("tips_loading")
        .Field<&GameUpdater::label_loading_progress>("label_loading_progress")
        .Field<&GameUpdater::loading_progress_bar>("loading_progress_bar")
        .Field<&GameUpdater::dialogRoot>("dialogRoot")
        .Field<&GameUpdater::dialogStyleOk>("dialogStyleOk")
        .Field<&GameUpdater::dialogStyleYesNo>("dialogStyleYesNo")
        .Field<&GameUpdater::dialogBtnOk>("dialogBtnOk")
        .Field<&GameUpdater::dialogContent>("dialogContent")
        .Field<&GameUpdater::touchScreen>("touchScreen")
        .Field<&GameUpdater::btnSupport>("btnSupport")
        .Message<&GameUpdater::OnBtnReinstall>("OnBtnReinstall")
        .Message<&GameUpdater::OnBtnRestart>("OnBtnRestart");
}

void GameUpdater::OnCreate() {
    KeepAcrossScenes(Owner());
    std::string languageCode;
    // ParseLanguage also fills in languageCode, which ApplyFont needs, so it has to run first.
    m_language = UpdateLanguage::ParseLanguage(languageCode);
    UpdateLanguage::ApplyFont(Owner(), languageCode);
}

void GameUpdater::OnStart() {
    logo->SetActive(true);
    bgm->volume = GameSettingValues::JustSeekBGMVolumeFromIniFile() * GameSettingValues::Volume_BGM_Fix;
    // The support button is optional; a screen without one leaves the field unset.
    if (btnSupport) {
        btnSupport->onClick += {Handle<GameUpdater>(this), &GameUpdater::OnBtnSupport};
        SetCaption(*btnSupport, GetText("support"));
    }
}

void GameUpdater::OnDestroy() {
    // The listener holds a bare this, so it must not remain registered after the object has gone,
    // for instance when the screen closes while waiting for a touch.
    NotiCenter::RemoveStaticListener(FrameworkNotis::SCREEN_TOUCH_DOWN_IGNORE_UI,
                                     {this, &GameUpdater::OnTouchDownRetry});
}

Routine GameUpdater::DoUpdate() {
    for (const auto& panel : {panel_go, panel_update, panel_loading})
        panel->SetActive(false);
    co_await Seconds(kLogoSeconds);

    panel_update->SetActive(true);
    touchScreen->SetText(GetText("tap_retry"));
    SetLabelContents(0, 0, GetText("check_ver"), false);
    UpdateDataBytes = 0;
    InternalGA::GATrack("Internal_before_res_check", Application::PlatformName());
    co_await NextFrame();

    // The flag is lowered before each of the two loops; otherwise the first step's success would
    // skip the second. A step that returns without raising it is run again.
    for (_step_done = false; !_step_done;)
        co_await CheckAppNumber();
    for (_step_done = false; !_step_done;)
        co_await UpdateResources();
    SetLabelContents(kProgressAfterUpdate, 0, GetText("initializing"), false);
}

/// First waits for the player to deal with the last error.
Routine GameUpdater::WaitForNetwork() {
    for (;;) {
        // The flags come before the network test. ShowDialogOk below raises _interrupt_by_dialog,
        // so the next round waits here, and the network is tested again only after the player has
        // confirmed and touched the screen.
        while (_interrupt_by_dialog || _waiting_for_retry)
            co_await NextFrame();
        if (Application::Reachability() != NetworkReachability::NotReachable)
            co_return;
        ShowDialogOk(GetText("check_network"), &GameUpdater::OnBtnCheckNetwork);
    }
}

Routine GameUpdater::CheckAppNumber() {
    co_await WaitForNetwork();
    // Has to come before the test for a switched-off server, as it may replace the addresses.
    co_await FindServer();
    if (ResourcePaths::IsServerSwitchedOff()) {
        Log::Info("There is no resource server, so the app number is not checked");
        _step_done = true;
        co_return;
    }

    const std::string packagedText = FileHelper::ReadAllText(ResourcePaths::PACKAGE_APP_NO).text;
    // A packaged number that cannot be parsed counts as 0, so any positive number from the server
    // then asks for a new app.
    const std::int64_t packaged = TryParse<std::int64_t>(packagedText).value_or(0);
    co_await NextFrame();
    ReadTextResult answer;
    co_await ReadFresh(ResourcePaths::REMOTE_APP_NO(), &answer);
    const auto remote = TryParse<std::int64_t>(answer.text);
    co_await NextFrame();

    InternalGA::GATrack("Internal_AppNumber", packagedText);
    Log::Info(Format("App Version Local:{0},Remote:{1}", packaged, remote.value_or(0)));
    // Covers a failed read as well as an answer that is not a number. The routine then returns
    // with _step_done still false, and DoUpdate calls it again, to wait for the dialog first.
    if (!remote) {
        Log::Warning(answer.error.empty() ? "remote app no parse failed: " + answer.text : answer.error);
        Log::Info("RemoteAppNo is Null,Retry");
        ShowDialogOk(GetText("check_network"), &GameUpdater::OnBtnCheckNetwork);
    } else if (packaged < *remote) {
        // A packaged 12 against a remote 15 gets here; 15 or 16 against 15 goes on to the
        // resources.
        Log::Info("New App Version founded");
        ShowDialogOk(GetText("updateapp_tips"), &GameUpdater::OnBtnUpdateApp);
        // Never left: OnBtnUpdateApp quits the app. Returning would let DoUpdate repeat the check.
        for (;;)
            co_await NextFrame();
    } else {
        Log::Info("App Version is Latest,next step");
        _step_done = true;
    }
}

Routine GameUpdater::FindServer() {
    // Runs at each attempt, so the configured addresses come back first and the server's override
    // is applied to them afresh. Without a configuration the present addresses stay.
    if (const auto config = PlatformUpdateConfig::CreateFromConfig(false)) {
        ResourcePaths::REMOTE_IP = config->Resource_Update_RemoteIP;
        ResourcePaths::REMOTE_ROOT = config->Resource_Update_RemoteRoot;
        RemoteBackups::Set(config->Resource_Update_Backups);
    }
    if (!ResourcePaths::IsServerSwitchedOff()) {
        ReadTextResult renew;
        co_await ReadFresh(ResourcePaths::REMOTE_RENEW_FILE(), &renew);
        Log::Info("REMOTE_RENEW_FILE: " + ResourcePaths::REMOTE_RENEW_FILE() +
                  " remoteRootSubStr:" + renew.text);
        ApplyRootOverride(renew.text);
    }
    // The answer is not waited for: each read uses the addresses of its moment.
    SDKInterface::GetCdnUrl([](int code, const std::string& url) {
        // Captures nothing and touches only static addresses, so it may arrive even after the
        // updater is gone.
        ApplyCdnAnswer(code, url, ResourcePaths::REMOTE_IP, ResourcePaths::REMOTE_ROOT);
    });
}

Routine GameUpdater::UpdateResources() {
    // Both callbacks carry a handle to the updater, not a bare pointer, because they are used over
    // many frames.
    const UpdateErrorCallback onError(Handle<GameUpdater>(this), &GameUpdater::OnUpdateError);
    const UpdateProgressCallback onProgress(Handle<GameUpdater>(this), &GameUpdater::OnUpdateProgress);

    co_await WaitForNetwork();
    // Lowered only after the wait, so that each attempt starts clean; OnUpdateError raises it
    // during PreUpdate or DoUpdate.
    _download_failed = false;
    InternalGA::GATrack("Internal_AppVersion", Application::Version());
    co_await CFileSystem::PreUpdate(onError);
    const int fileCount = CFileSystem::GetNeedDownloadFileCount();
    InternalGA::GATrack("Internal_after_res_check", Application::PlatformName());
    InternalGA::GATrack("Internal_DownloadFileCount", std::to_string(fileCount));
    if (fileCount > 0) {
        UpdateDataBytes = CFileSystem::GetNeedDownloadBytes();
        // Reported in units of 1024 bytes, rounded down, while the log below uses units of 1024
        // squared: 5242880 bytes give 5120 here and 5 there.
        InternalGA::GATrack("Internal_DownloadFileSize", std::to_string(UpdateDataBytes / 1024));
    }
    // PreUpdate reports its failure through onError alone. Going on would start the update on an
    // incomplete check.
    if (_download_failed)
        co_return;

    // The connection may have been lost while the check ran, so it is tested again before the
    // download.
    co_await WaitForNetwork();
    if (fileCount > 0)
        Log::Info(Format(">>>>>>>>>>>> totalMB:{0},freeDiskSpace:{1}", UpdateDataBytes / (1 << 20), 0));
    // Also called when there is nothing to download.
    co_await CFileSystem::DoUpdate(onProgress, onError);
    _step_done = !_download_failed;
}

void GameUpdater::FakeProgress(float begin, float end, float duration) {
    // Stops the earlier tween, since two of them would pull the same bar in different directions.
    // The member is emptied first and so never keeps a killed tween.
    if (const auto running = std::exchange(_tween, nullptr))
        running->Kill();
    // From 0.75 to 1 in 2 seconds, the bar starts at 0.75 and grows evenly. With a duration of 0
    // or less it jumps to the end, and no tween is made.
    SetBar(update_progress_bar_total, duration > 0 ? begin : end);
    if (duration > 0)
        _tween = Tweens::ScaleX(*update_progress_bar_total, end, duration)->SetEase(Ease::Linear);
}

void GameUpdater::OnLoadingProgress(float progress, const std::string& label) {
    panel_update->SetActive(false);
    panel_loading->SetActive(true);
    tips_loading->Owner().SetActive(false);
    label_loading_progress->SetText(label);
    SetBar(loading_progress_bar, progress);
}

void GameUpdater::OnUpdateProgress(const std::string& phase, const std::string&, float totalProgress,
                                   float singleProgress, int totalCount, int currIndex, std::int64_t,
                                   std::int64_t) {
    if (phase == "downloading" || phase == "extracting") {
        // A total of 0.426 at file 3 of 7 gives the phase's text followed by "42% [3/7]", as the
        // percentage is cut off, not rounded.
        const std::string label = Format("{0} {1}% [{2}/{3}]", GetText(phase), Truncate(totalProgress * 100),
                                         currIndex, totalCount);
        SetLabelContents(totalProgress, singleProgress, label, false);
    } else if (phase == "moving") {
        SetLabelContents(totalProgress, 0, GetText("check_ver"), false);
    } else if (phase.starts_with("build_asset") || phase.starts_with("build_belong") ||
               phase.starts_with("build_dependency")) {
        SetLabelContents(totalProgress, 0, GetText("initializing"), false);
    } else {
        // A phase that is not known here leaves the bars, the label and the tip as they were.
        return;
    }
    tips_update->SetText(phase == "downloading" ? GetText("waitting_download") : "");
}

void GameUpdater::OnUpdateError(const std::string&, const std::string& message) {
    // UpdateResources reads this once the file system's routine has returned, and then leaves
    // _step_done false.
    _download_failed = true;
    Log::Warning("UPDATE ERROR: " + message);
    // The message goes only to the log. What the player reads depends on a test write made now,
    // while the cause is likely still present.
    ShowDialogOk(TextOfFailure(DataFolderProbe::Probe()), &GameUpdater::OnBtnConfirmError);
}

// A full disk and a folder that cannot be written never pass by retrying, so the player is told which. A
// document without their texts still has one for any failure.
std::string GameUpdater::TextOfFailure(DataFolderProbe::Hindrance hindrance) const {
    using enum DataFolderProbe::Hindrance;
    const char* key = hindrance == NoSpace       ? "no_space_error"
                      : hindrance == NotWritable ? "no_write_error"
                                                 : "";
    const auto found = m_language.find(key);
    return found != m_language.end() ? found->second : GetText("network_error");
}

void GameUpdater::OnBtnCheckNetwork() {
    // One flag falls and the other rises within the same call, so WaitForNetwork never sees both
    // clear in between.
    CloseDialog();
    BeginWaiting();
}

void GameUpdater::OnBtnUpdateApp() {
    // The dialog and its flag stay, which keeps the update halted while the app quits; without its
    // handler the button cannot open the market twice.
    dialogBtnOk->onClick.Clear();
    NativeUtil::openAPPMarket();
    Application::Quit();
}

void GameUpdater::OnBtnRestart() {
    CloseDialog();
    NativeUtil::RestartApp(0);
}

void GameUpdater::OnBtnSupport() {
    AIHelpUtil::ShowAIHelp("E001");
}

void GameUpdater::ShowDialogOk(const std::string& content, void (GameUpdater::*onClick)()) {
    // From here on WaitForNetwork holds the update until CloseDialog lowers the flag.
    _interrupt_by_dialog = true;
    dialogRoot->SetActive(true);
    dialogStyleOk->SetActive(true);
    dialogStyleYesNo->SetActive(false);
    dialogContent->SetText(content);
    SetCaption(*dialogBtnOk, GetText("common_yes"));
    // Handlers are added, not replaced. CloseDialog clears them, so that a click on the next
    // dialog does not run this one's handler as well.
    dialogBtnOk->onClick += {Handle<GameUpdater>(this), onClick};
    // Raised last, so that subscribers find the dialog open and filled in.
    onDialog(content);
}

void GameUpdater::CloseDialog() {
    _interrupt_by_dialog = false;
    dialogBtnOk->onClick.Clear();
    dialogRoot->SetActive(false);
}

void GameUpdater::BeginWaiting() {
    _waiting_for_retry = true;
    // Registered with a bare this; the touch itself or OnDestroy removes it again.
    NotiCenter::AddStaticListener(FrameworkNotis::SCREEN_TOUCH_DOWN_IGNORE_UI,
                                  {this, &GameUpdater::OnTouchDownRetry});
    SetLabelContents(0, 0, "", true);
}

void GameUpdater::OnTouchDownRetry(const INotification&) {
    _waiting_for_retry = false;
    // One touch is enough. If the listener stayed, later touches would reset the bars and the
    // label in the middle of an update.
    NotiCenter::RemoveStaticListener(FrameworkNotis::SCREEN_TOUCH_DOWN_IGNORE_UI,
                                     {this, &GameUpdater::OnTouchDownRetry});
    SetLabelContents(0, 0, "", false);
}

void GameUpdater::SetLabelContents(float total, float single, const std::string& label, bool waiting) {
    SetBar(update_progress_bar_total, total);
    SetBar(update_progress_bar_single, single);
    label_update_progress->SetText(label);
    // BeginWaiting passes true to show the hint to tap; the next call with false hides it again.
    touchScreen->Owner().SetActive(waiting);
}

} // namespace Game
