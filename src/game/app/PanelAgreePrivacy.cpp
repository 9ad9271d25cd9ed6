/*
 * Settles the consent in one routine, DoAgreePrivacy, which works in passes. Each pass waits for
 * open dialogs to close and for a network, fetches the configuration, and either accepts at once
 * or shows the terms. The routine and the button handlers meet in shared state: an active panel
 * holds the routine back, _step_done is looked at before each new pass, and newVersion carries the
 * number that OnAgreePrivacy_Yes stores.
 */
#include "game/app/PanelAgreePrivacy.h"

#include "base/Log.h"
#include "base/http/HttpTransfer.h"
#include "base/http/Url.h"
#include "base/io/Files.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "engine/assets/SceneLoader.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "engine/scene/types/RegisterType.h"
#include "game/app/StartUp.h"
#include "game/filesystem/screen/PlatformUpdateConfig.h"
#include "game/platform/SDKInterface.h"

namespace Game {
namespace {

const RegisterType<PanelAgreePrivacy, Behaviour> registered("PanelAgreePrivacy");

// Acceptances are stored under this key. With another key they would read as 0, and terms of
// version 1 or higher would be asked again.
constexpr std::string_view kVersionKey = "APP_AgreePrivacyVersion";
constexpr std::string_view kBuiltInTerms = "NONE";

/// The text between the line's first and second "=", if it has one.
std::optional<std::string> ValueOf(std::string_view line) {
    // "version=3=x" gives "3", "version=" gives an empty text, and "version" alone gives none.
    // Without a second "=", the rest of the line is taken whole.
    const std::size_t first = line.find('=');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = line.substr(first + 1);
    return std::string(rest.substr(0, rest.find('=')));
}

// Takes the address by value, so the routine keeps its own copy while it is suspended. `result` is
// a bare pointer and must outlive the routine.
Routine TryOnce(std::string url, ReadTextResult* result) {
    Base::HttpTransfer transfer({.url = url, .timeout = PanelAgreePrivacy::DEFAULT_REQUEST_TIME_OUT});
    // One pump a frame keeps the main thread free while the request runs.
    while (transfer.Pump())
        co_await NextFrame();
    const Base::HttpResponse& response = transfer.Response();
    // A transfer can succeed and still bring an error page: status 404 ends as the error "HTTP
    // 404" with no text.
    if (response.Succeeded() && response.status < 400)
        *result = {response.body, ""};
    else
        *result = {"", response.Succeeded() ? "HTTP " + std::to_string(response.status) : response.error};
}

} // namespace

void PanelAgreePrivacy::Describe(TypeBuilder<PanelAgreePrivacy>& type) {
    type.Field<&PanelAgreePrivacy::REMOTE_AgreePrivacy>("REMOTE_AgreePrivacy")
        .Field<&PanelAgreePrivacy::REMOTE_AgreePrivacyBackup>("REMOTE_AgreePrivacyBackup")
        .Field<&PanelAgreePrivacy::nextScene>("nextScene")
        .Field<&PanelAgreePrivacy::panel_net>("panel_net")
        .Field<&PanelAgreePrivacy::net_tips>("net_tips")
        .Field<&PanelAgreePrivacy::btn_netOk>("btn_netOk")
        .Field<&PanelAgreePrivacy::net_btnOkText>("net_btnOkText")
        .Field<&PanelAgreePrivacy::panel_AgreePrivacy>("panel_AgreePrivacy")
        .Field<&PanelAgreePrivacy::privacy_title>("privacy_title")
        .Field<&PanelAgreePrivacy::AgreePrivacy_tips>("AgreePrivacy_tips")
        .Field<&PanelAgreePrivacy::btn_AgreePrivacy_Yes>("btn_AgreePrivacy_Yes")
        .Field<&PanelAgreePrivacy::privacy_btnYesText>("privacy_btnYesText")
        .Field<&PanelAgreePrivacy::btn_AgreePrivacy_No>("btn_AgreePrivacy_No")
        .Field<&PanelAgreePrivacy::privacy_btnNoText>("privacy_btnNoText");
}

// For example, "v=3" and "t=Hello=x" on two lines give version 3 and the terms "Hello".
PanelAgreePrivacy::Config PanelAgreePrivacy::ParseConfig(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines) {
        if (line.ends_with('\r'))
            line.pop_back();
    }
    Config config{std::nullopt, std::string(kBuiltInTerms)};
    if (const auto version = lines.empty() ? std::nullopt : ValueOf(lines[0]))
        config.version = TryParse<int>(Trim(*version));
    if (const auto terms = lines.size() < 2 ? std::nullopt : ValueOf(lines[1]))
        config.terms = *terms;
    return config;
}

std::string PanelAgreePrivacy::GenerateRandomURLParam(int num) {
    return FileHelper::GenerateRandomURLParam(num);
}

Routine PanelAgreePrivacy::ReadAllText(std::string path, std::string backupPath, bool tryBackups,
                                       ReadTextResult* result) {
    // At worst, two addresses with three tries of 30 seconds each keep the caller waiting for
    // about 180 seconds.
    std::vector<std::string> addresses{path};
    if (tryBackups && !backupPath.empty())
        addresses.push_back(backupPath);
    for (const std::string& address : addresses) {
        for (int attempt = 0; attempt <= REQUEST_MAX_RETRY_TIMES; ++attempt) {
            const Routine once = TryOnce(address, result);
            co_await once;
            // An empty error is the sign of success, so an empty text from the server also ends
            // the tries.
            if (result->error.empty())
                co_return;
        }
    }
}

void PanelAgreePrivacy::OnStart() {
    std::string languageCode;
    _language = UpdateLanguage::ParseLanguage(languageCode);
    UpdateLanguage::ApplyFont(Owner(), languageCode);
    FileAgreePrivacyPath = (Application::DataFolder() / "is_AgreePrivacy.txt").string();
    const Handle<PanelAgreePrivacy> self(this);
    btn_netOk->onClick += {self, &PanelAgreePrivacy::OnDialogNet_YES};
    btn_AgreePrivacy_Yes->onClick += {self, &PanelAgreePrivacy::OnAgreePrivacy_Yes};
    btn_AgreePrivacy_No->onClick += {self, &PanelAgreePrivacy::OnAgreePrivacy_No};
    // Comes last because the routine needs the marker's path, and its dialogs need the texts in
    // _language and the wired buttons.
    StartRoutine(DoAgreePrivacy());
}

bool PanelAgreePrivacy::DialogShown() const {
    return panel_net->IsActiveSelf() || panel_AgreePrivacy->IsActiveSelf();
}

std::string PanelAgreePrivacy::Address(const std::string& address) const {
    // An empty address has to come back empty: ReadAllText leaves out a backup by that sign, and
    // joined to the root it would be requested.
    if (address.empty() || address.find("://") != std::string::npos)
        return address;
    const auto platform = PlatformUpdateConfig::CreateFromConfig(false);
    return platform ? JoinUrl(platform->Resource_Update_RemoteRoot, address) : address;
}

Routine PanelAgreePrivacy::DoAgreePrivacy() {
    // Panels that the scene left active are hidden first, since the loop would take them for open
    // dialogs and wait.
    panel_net->SetActive(false);
    panel_AgreePrivacy->SetActive(false);
    while (!_step_done) {
        while (DialogShown())
            co_await NextFrame();
        _network_ready = false;
        for (;;) {
            // After the player closes the network dialog, the connection is tested again before
            // the loop goes on.
            while (panel_net->IsActiveSelf())
                co_await NextFrame();
            if (Application::Reachability() != NetworkReachability::NotReachable) {
                _network_ready = true;
                Log::Info("network_ready");
                break;
            }
            ShowDialogNet();
        }
        const bool exists = std::filesystem::exists(FileAgreePrivacyPath);
        // Read anew on each pass; 0 stands for no stored acceptance.
        newVersion = Preferences::GetInt(kVersionKey, 0);
        ReadTextResult read;
        // The random suffix is made once a pass, so the tries of the main address share it; the
        // backup goes without one.
        const Routine reading = ReadAllText(Address(REMOTE_AgreePrivacy) + GenerateRandomURLParam(12),
                                            Address(REMOTE_AgreePrivacyBackup), true, &read);
        co_await reading;
        if (!read.error.empty()) {
            Log::Info("remoteAgreePrivacy is Null,pls Retry");
            ShowDialogNet();
            // The next pass begins by waiting for the network dialog to close, so the button press
            // is what starts the new request.
            continue;
        }
        const Config config = ParseConfig(read.text);
        Log::Info(
            "AgreePrivacy number:" + (config.version ? std::to_string(*config.version) : std::string()) +
            " overrideContent:" + config.terms);
        // Stored 3 against a remote 3 passes without a dialog if the marker file exists. A remote
        // 4, a lost marker or a configuration without a number leads to the dialog.
        if (config.version && exists && newVersion >= *config.version) {
            OnAgreePrivacy_Yes();
        } else {
            // Set before the dialog opens, because OnAgreePrivacy_Yes stores whatever newVersion
            // holds: from 3 it becomes 4 once version 4 is accepted.
            if (config.version)
                newVersion = *config.version;
            ShowDialogAgreePrivacy(config.terms);
        }
    }
}

void PanelAgreePrivacy::ShowDialogNet() {
    panel_net->SetActive(true);
    net_tips->SetText(GetText("check_network"));
    net_btnOkText->SetText(GetText("common_yes"));
    // Nobody can press the button in a headless run, so this call also asks such a run to quit.
    NeedThePlayer("consent", net_tips->GetText());
}

void PanelAgreePrivacy::OnDialogNet_YES() {
    panel_net->SetActive(false);
}

void PanelAgreePrivacy::ShowDialogAgreePrivacy(const std::string& OverrideContent) {
    panel_AgreePrivacy->SetActive(true);
    privacy_title->SetText(GetText("privacy_title"));
    privacy_btnYesText->SetText(GetText("privacy_yes"));
    privacy_btnNoText->SetText(GetText("privacy_no"));
    AgreePrivacy_tips->SetText(OverrideContent == kBuiltInTerms ? GetText("privacy_content")
                                                                : OverrideContent);
}

// Called by the button and also by the loop itself when the stored acceptance still holds. The
// terms panel is not hidden here, so a routine waiting on it keeps waiting while the next scene
// loads.
void PanelAgreePrivacy::OnAgreePrivacy_Yes() {
    Preferences::SetInt(kVersionKey, newVersion);
    try {
        // The marker counts by its existence alone, so it is written empty and an existing one is
        // left as it is.
        if (!std::filesystem::exists(FileAgreePrivacyPath))
            WriteFile(FileAgreePrivacyPath, "");
        Preferences::Save();
    } catch (const IoError& error) {
        // A failed write does not hold the player up: the game goes on.
        Log::Warning(std::string("the consent may be asked for again: ") + error.what());
    }
    _step_done = true;
    SDKInterface::AgreePrivacy();
    SceneLoader::Load(nextScene, LoadSceneMode::Single);
}

void PanelAgreePrivacy::OnAgreePrivacy_No() {
    _step_done = true;
    panel_AgreePrivacy->SetActive(false);
    Application::Quit(0);
}

} // namespace Game
