#pragma once

#include "base/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/filesystem/screen/DataFolderProbe.h"
#include "game/filesystem/screen/UpdateLanguage.h"

namespace Engine {
class AudioSource;
class Tween;
namespace UI {
class Button;
class Text;
} // namespace UI
} // namespace Engine

namespace Game {

class INotification;

/// The screen between the start of the application and the game. It checks the application's version, runs
/// the resource update and then shows the loading progress. It outlives its scene until the game destroys it.
///
/// Every error shows a message box; its button and then a tap anywhere try the step again. A failed update
/// says so in the player's language, and says whether a full disk or a data folder that cannot be written
/// stopped it. A progress bar is an object whose horizontal scale is the progress.
class GameUpdater : public Behaviour {
public:
    static void Describe(TypeBuilder<GameUpdater>& type);

    /// Ends when the resources are current, and never if the application itself is out of date.
    Routine DoUpdate();

    /// Moves the total bar from `begin` to `end` within `duration` seconds.
    void FakeProgress(float begin, float end, float duration);
    /// Shows the loading panel in place of the update panel.
    void OnLoadingProgress(float progress, const std::string& label);

    std::string GetText(std::string_view key) const { return UpdateLanguage::GetText(m_language, key); }

    void OnUpdateProgress(const std::string& phase, const std::string& fileName, float totalProgress,
                          float singleProgress, int totalCount, int currIndex, std::int64_t totalSize,
                          std::int64_t loadedSize);
    void OnUpdateError(const std::string& phase, const std::string& message);

    void OnBtnCheckNetwork();
    void OnBtnConfirmError() { OnBtnCheckNetwork(); }
    void OnBtnUpdateApp();
    void OnBtnReinstall() { OnBtnUpdateApp(); }
    void OnBtnRestart();
    void OnBtnSupport();

    /// Raised with the text of a message box: the update goes no further without the player.
    Event<void(const std::string&)> onDialog;

    /// What the update had to download; 0 when nothing.
    std::int64_t UpdateDataBytes = 0;

    Handle<SceneObject> logo;
    Handle<AudioSource> bgm;
    Handle<SceneObject> panel_go;

    Handle<SceneObject> panel_update;
    Handle<UI::Text> tips_update;
    Handle<UI::Text> label_update_progress;
    Handle<Transform> update_progress_bar_total;
    Handle<Transform> update_progress_bar_single;

    Handle<SceneObject> panel_loading;
    Handle<UI::Text> tips_loading;
    Handle<UI::Text> label_loading_progress;
    Handle<Transform> loading_progress_bar;

    Handle<SceneObject> dialogRoot;
    Handle<SceneObject> dialogStyleOk;
    Handle<SceneObject> dialogStyleYesNo;
    /// A button's child "text" holds its caption.
    Handle<UI::Button> dialogBtnOk;
    Handle<UI::Text> dialogContent;
    /// The tap-to-retry prompt.
    Handle<UI::Text> touchScreen;
    /// May be absent.
    Handle<UI::Button> btnSupport;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine WaitForNetwork();
    Routine CheckAppNumber();
    Routine FindServer();
    Routine UpdateResources();

    std::string TextOfFailure(DataFolderProbe::Hindrance hindrance) const;
    void ShowDialogOk(const std::string& content, void (GameUpdater::*onClick)());
    void CloseDialog();
    void BeginWaiting();
    void OnTouchDownRetry(const INotification& notification);
    void SetLabelContents(float total, float single, const std::string& label, bool waiting);

    UpdateLanguage::Texts m_language;
    bool _download_failed = false;
    bool _step_done = false;
    bool _interrupt_by_dialog = false;
    bool _waiting_for_retry = false;
    std::shared_ptr<Tween> _tween;
};

} // namespace Game
