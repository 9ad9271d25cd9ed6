/*
 * Holds the state of the running application and takes it through start and shutdown. Start
 * settles the folders first, because the preferences are opened inside the data folder, and only
 * then loads the layers and renderer from the package's configuration. While the program runs, the
 * host reports pause, focus and low memory here, and each is passed on to the behaviours or
 * listeners. Quit merely records a status, which the frame loop looks at between frames.
 */
#include "engine/host/Application.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/host/Frame.h"
#include "engine/host/Preferences.h"
#include "engine/scene/BehaviourLoop.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/routines/MainThread.h"
#include "engine/scene/routines/Task.h"

namespace Engine::Application {
namespace {

// Lives in the unnamed namespace, which keeps it a different type from the State in Frame.cpp;
// NeverDestroyed is asked for both by type.
struct State {
    Options options;
    // Empty means that no quit has been asked for, which a status of 0 could not express.
    std::optional<int> quitStatus;
    int targetFrameRate = 0;
    // Atomic because it may be read and set on any thread, unlike the plain fields that change
    // during the run.
    std::atomic<NetworkReachability> reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool paused = false;
    bool focused = true;
    Event<void()> lowMemory;
};

State& Current() {
    return NeverDestroyed<State>();
}

// The error code overload answers false for a missing or unreadable folder, so every such case
// ends in the same IoError. The canonical path is absolute and free of symbolic links, so a later
// change of working directory doesn't affect it.
std::filesystem::path ExistingFolder(const std::filesystem::path& folder, std::string_view role) {
    std::error_code error;
    if (!is_directory(folder, error))
        throw IoError(Format("the {0} {1} is not a folder", role, folder.string()));
    return canonical(folder);
}

std::filesystem::path CreatedFolder(const std::filesystem::path& folder, std::string_view role) {
    std::error_code error;
    // create_directories also answers false when the folder is already there, so only a false with
    // an error set is a failure.
    if (!create_directories(folder, error) && error)
        throw IoError(Format("the {0} {1} cannot be created: {2}", role, folder.string(), error.message()));
    return ExistingFolder(folder, role);
}

// Without the asset no layers are defined here. An Error from parsing, from a value of the wrong
// kind or from Define is thrown again as a FormatError that names the asset.
void DefineLayers() {
    const auto file = Resources::Load<TextAsset>("Config/layers");
    if (!file)
        return;
    try {
        const Value layers = ParseJson(file->Text());
        for (const auto& [name, layer] : layers.AsRecord())
            Layers::Define(name, layer.AsInt());
    } catch (const Error& error) {
        throw FormatError(Format("Config/layers: {0}", error.what()));
    }
}

/// A package without "Config/renderer" draws without features.
void UseRenderer() {
    if (const auto renderer = Resources::Load<RendererData>("Config/renderer"))
        RenderPipeline::SetRenderer(renderer);
}

// Takes the first variable that is set and not empty, so an empty LC_ALL falls through to
// LC_MESSAGES. The view points into the environment.
std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name)
            return name;
    }
    return "C";
}

} // namespace

void Start(const Options& options) {
    const auto packageFolder = ExistingFolder(options.packageFolder, "package");
    // Both folders are checked before the assignment, so a throw leaves the former options in
    // place.
    Current().options = {packageFolder, CreatedFolder(options.dataFolder, "data folder"), options.headless};
    // A start after a shutdown, as in tests, begins as the first did.
    Current().quitStatus.reset();
    Current().targetFrameRate = 0;
    Current().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Current().paused = false;
    Current().focused = true;
    Time::Restart();
    // Real time counts from its first reading.
    Time::Real();
    Preferences::Open(DataFolder() / "preferences.json");
    DefineLayers();
    UseRenderer();
}

void Shutdown() {
    // Comes first, while the scenes and their objects still exist to be told.
    BehaviourLoop::NotifyQuit();
    Scenes::DestroyAll();
    // The workers stop before the two queues are emptied, since one still running could add to
    // them afterwards.
    Workers().Stop();
    Operation::DropPending();
    MainThread::DropPosted();
    Destruction::FreeBuried();
    Asset::DestroyAll();
    // Repeated because destroying the assets can bury more, and the Shutdown hooks expect
    // everything to be freed.
    Destruction::FreeBuried();
    // Saved this late so that values set by behaviours during the quit are kept. Guarded, because
    // an exception here would skip the Shutdown stage and leave through the destructor of Host.
    Guarded(Preferences::Save);
    Frame::RunStage(FrameStage::Shutdown);
}

const std::filesystem::path& PackageFolder() {
    return Current().options.packageFolder;
}

const std::filesystem::path& DataFolder() {
    return Current().options.dataFolder;
}

bool IsHeadless() {
    return Current().options.headless;
}

std::string Version() {
    return "1.0.0";
}

std::string PlatformName() {
    return "Linux";
}

void Quit(int status) {
    // The program's status keeps only its low byte, so that 256 would pass for success.
    if (status < 0 || status > 255)
        throw ArgumentError(Format("the status {0} is not one from 0 to 255", status));
    // After Quit(3), a later Quit(0) changes nothing and the program ends with 3.
    if (!Current().quitStatus)
        Current().quitStatus = status;
}

std::optional<int> QuitStatus() {
    return Current().quitStatus;
}

int TargetFrameRate() {
    return Current().targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    Current().targetFrameRate = rate;
}

SystemLanguage GetSystemLanguage() {
    using enum SystemLanguage;
    // The first match wins, so a longer prefix must stand before a shorter one that it begins
    // with: zh_TW.UTF-8 has to meet zh_TW before zh, while zh_CN.UTF-8 falls through to zh and
    // gives ChineseSimplified.
    static constexpr std::pair<std::string_view, SystemLanguage> prefixes[] = {
        {"ar", Arabic},
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh", ChineseSimplified},
        {"en", English},
        {"C", English},
        {"POSIX", English},
        {"fr", French},
        {"de", German},
        {"id", Indonesian},
        {"it", Italian},
        {"ja", Japanese},
        {"ko", Korean},
        {"pl", Polish},
        {"pt", Portuguese},
        {"ru", Russian},
        {"es", Spanish},
        {"th", Thai},
        {"tr", Turkish},
        {"vi", Vietnamese},
    };
    for (const auto& [prefix, language] : prefixes) {
        if (LocaleName().starts_with(prefix))
            return language;
    }
    return Unknown;
}

NetworkReachability Reachability() {
    return Current().reachability;
}

void SetReachability(NetworkReachability reachability) {
    Current().reachability = reachability;
}

void SetPaused(bool paused) {
    // The exchange stores the new state before the behaviours hear of it, and a repeated report
    // ends here without a second notification.
    if (std::exchange(Current().paused, paused) == paused)
        return;
    BehaviourLoop::NotifyPause(paused);
    // A phone may kill a paused application without another word.
    if (paused)
        Guarded(Preferences::Save);
}

void SetFocused(bool focused) {
    if (std::exchange(Current().focused, focused) != focused)
        BehaviourLoop::NotifyFocus(focused);
}

void NotifyLowMemory() {
    RaiseGuarded(LowMemory());
}

Event<void()>& LowMemory() {
    return Current().lowMemory;
}

} // namespace Engine::Application
