#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

class CGame;

/// The component that drives the client. It boots (the resource update, the game tables, the scripts, the
/// game object), then passes every frame on in a fixed order, and turns the application's life into game
/// events.
///
/// It lies in the entry scene and outlives it. That scene also needs an object "GameUpdater" with the update
/// screen, a camera "UICamera_Front", an object tagged "MainCamera" and one named "EventSystem".
class GameRoot final : public Behaviour {
public:
    static void Describe(TypeBuilder<GameRoot>& type);

    /// Empty before the entry scene has loaded.
    static Handle<GameRoot> Instance() { return _instance; }

    /// Has the scripts' `Cleanup` run, their garbage collected and unused assets unloaded, over a few frames.
    /// Nothing while such a clean-up is under way.
    void CleanupMemory();

    /// The message from a phone that was folded or unfolded: JSON with "width", "height" and "orientation".
    void OnConfigurationChanged(const std::string& message);

    /// Takes a stage id and a catch-up flag, and marks the content packs of the earlier stages for the next
    /// update. If that is news the player is asked to restart; otherwise "DLC_STATES_READY" is sent.
    static void OnCheckDLCMarksByStageID(const Value::List& args);
    /// Quits, and has the next start fetch all resources anew.
    static void OnRepairResConfirmed(const Value::List& args);

    /// Reads the packaged "edition=sub-version" into GameVersion.
    static void InitVersion();

    /// Switches for the scene to set.
    bool LogAudio = false;
    bool useEditorLuaByteCode = true;
    /// Starts the automation server at creation and ends it at destruction.
    bool useTellis = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void PrepareDesktop() const;

    Routine DoStart();
    Routine UpdateResources();
    Routine StartScripts();
    void KeepEntryObjects();
    static void RegisterEvents();

    void OnLowMemory();
    void StartCleanup();
    Routine CleanupRoutine();

    static inline Handle<GameRoot> _instance;
    std::shared_ptr<CGame> _cGame;
    /// The boot has ended, and frames are passed on.
    bool m_inited = false;
    bool isCleaning = false;
};

} // namespace Game
