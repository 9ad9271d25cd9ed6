#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/screen/UpdateLanguage.h"

#include <optional>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Game {

/// Asks the player to accept the privacy terms before the game starts, once for each version of the terms.
/// The current version, and optionally the terms, come from a small text on the resource server. An
/// acceptance is remembered in the marker file "is_AgreePrivacy.txt" and the preference
/// "APP_AgreePrivacyVersion", the platform is told, and `nextScene` is loaded; declining quits. Main thread.
class PanelAgreePrivacy : public Behaviour {
public:
    static void Describe(TypeBuilder<PanelAgreePrivacy>& type);

    /// Seconds for one request of the configuration.
    static constexpr int DEFAULT_REQUEST_TIME_OUT = 30;
    /// Tries after the first one, for each address.
    static constexpr int REQUEST_MAX_RETRY_TIMES = 2;

    /// What the configuration says: its first line's value and its second's.
    struct Config {
        /// None when the first line holds no number: consent is asked again and keeps the stored version.
        std::optional<int> version;
        /// "NONE" for the built-in text, also when the line is missing.
        std::string terms;
    };

    /// Lines end in a line feed, after a carriage return or not. Of each line only the text between its first
    /// and second "=" counts.
    static Config ParseConfig(std::string_view text);

    /// "?" and `num` random capital letters and digits, for a request past every cache.
    static std::string GenerateRandomURLParam(int num);

    /// Tries `path` three times and then, with `tryBackups`, `backupPath` three times, each within the
    /// time-out.
    /// `*result` holds the text, or the last error and no text.
    static Routine ReadAllText(std::string path, std::string backupPath, bool tryBackups,
                               ReadTextResult* result);

    void OnDialogNet_YES();
    void OnAgreePrivacy_Yes();
    void OnAgreePrivacy_No();
    void ShowDialogNet();
    /// "NONE" shows the built-in terms.
    void ShowDialogAgreePrivacy(const std::string& OverrideContent);
    std::string GetText(std::string_view key) const { return UpdateLanguage::GetText(_language, key); }

    /// The configuration's address, and that of its backup; an address without a scheme lies under the
    /// resource server's root. An empty backup is not tried.
    std::string REMOTE_AgreePrivacy;
    std::string REMOTE_AgreePrivacyBackup;
    /// Loaded once the terms are accepted.
    std::string nextScene = "Scenes/Entry";
    /// Set at start, in the data folder.
    std::string FileAgreePrivacyPath;

    Handle<SceneObject> panel_net;
    Handle<UI::Text> net_tips;
    Handle<UI::Button> btn_netOk;
    Handle<UI::Text> net_btnOkText;
    Handle<SceneObject> panel_AgreePrivacy;
    Handle<UI::Text> privacy_title;
    Handle<UI::Text> AgreePrivacy_tips;
    Handle<UI::Button> btn_AgreePrivacy_Yes;
    Handle<UI::Text> privacy_btnYesText;
    Handle<UI::Button> btn_AgreePrivacy_No;
    Handle<UI::Text> privacy_btnNoText;

private:
    void OnStart() override;

    Routine DoAgreePrivacy();
    bool DialogShown() const;
    std::string Address(const std::string& address) const;

    bool _network_ready = false;
    bool _step_done = false;
    int newVersion = 0;
    UpdateLanguage::Texts _language;
};

} // namespace Game
