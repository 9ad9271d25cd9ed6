/*
 * Gives scripts what surrounds a running scene: loading and finding scenes, layers, time, the
 * application, the screen and stored preferences. Nearly every entry names a static or member
 * function of the engine directly, so the work and the checks happen there. State that scripts may
 * change has a setter beside its getter or a separate function, and things they may wait for are
 * bound as events. Bind runs the three binders and is handed to Bindings under the name "Engine".
 */
#include "engine/assets/SceneLoader.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "engine/host/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

void BindScenes(Module& module) {
    Enum<LoadSceneMode>(module, "LoadSceneMode",
                        {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});

    Class<Scene, Object>(module, "Scene")
        .Function<&Scene::RootObjects>("GetRootObjects")
        .Function<&Scene::CreateObject>("CreateObject")
        .Function<&Scene::Adopt>("Adopt");

    // One script name covers two engine classes: finding, activating and unloading come from
    // Scenes, while Exists, Load and the two asynchronous functions come from SceneLoader. Load
    // and LoadAsync use LoadSceneMode::Single unless the script passes a mode, so adding a scene
    // to those already loaded has to be asked for with Additive.
    Class<Scenes>(module, "Scenes")
        .Function<&Scenes::All>("All")
        .Function<&Scenes::Find>("Find")
        .Function<&Scenes::SetActive>("SetActive")
        .Function<&Scenes::Unload>("Unload")
        .Function<&SceneLoader::Exists>("Exists")
        .Function<&SceneLoader::Load>("Load", Defaults(LoadSceneMode::Single))
        .Function<&SceneLoader::LoadAsync>("LoadAsync", Defaults(LoadSceneMode::Single))
        .Function<&SceneLoader::UnloadAsync>("UnloadAsync")
        .Variable<&Scenes::Active>("active")
        .Event<&Scenes::Loaded>("loaded")
        .Event<&Scenes::Unloaded>("unloaded")
        .Event<&Scenes::ActiveChanged>("activeChanged");

    // A script can poll isDone and progress, or subscribe to completed. The three variables have
    // getters only, so a script cannot finish an operation by writing to it.
    Class<Operation>(module, "Operation")
        .Variable<&Operation::IsDone>("isDone")
        .Variable<&Operation::Progress>("progress")
        .Variable<&Operation::Result>("result")
        .Event<&Operation::completed>("completed");

    Library(module, "Layers").Function<&Layers::Find>("Find").Function<&Layers::Mask>("Mask");
}

// Only scale and fixedDelta have setters; the other entries are readings that scripts cannot
// change.
void BindTime(Module& module) {
    Library(module, "Time")
        .Variable<&Time::Delta>("delta")
        .Variable<&Time::SmoothDelta>("smoothDelta")
        .Variable<&Time::UnscaledDelta>("unscaledDelta")
        .Variable<&Time::Now>("now")
        .Variable<&Time::UnscaledNow>("unscaledNow")
        .Variable<&Time::Real>("real")
        .Variable<&Time::FrameCount>("frameCount")
        .Variable<&Time::Scale, &Time::SetScale>("scale")
        .Variable<&Time::FixedDelta, &Time::SetFixedDelta>("fixedDelta");
}

// Two enums are opened in this one scope so that the tables can list bare names. No enumerator may
// therefore occur in both, or the function would stop compiling.
void BindApplication(Module& module) {
    using enum NetworkReachability;
    Enum<NetworkReachability>(module, "NetworkReachability",
                              {{"NotReachable", NotReachable},
                               {"ReachableViaCarrierDataNetwork", ReachableViaCarrierDataNetwork},
                               {"ReachableViaLocalAreaNetwork", ReachableViaLocalAreaNetwork}});

    using enum SystemLanguage;
    // A language added to SystemLanguage needs an entry here as well before scripts can refer to
    // it by name.
    Enum<SystemLanguage>(module, "SystemLanguage",
                         {{"Unknown", Unknown},
                          {"Arabic", Arabic},
                          {"ChineseSimplified", ChineseSimplified},
                          {"ChineseTraditional", ChineseTraditional},
                          {"English", English},
                          {"French", French},
                          {"German", German},
                          {"Indonesian", Indonesian},
                          {"Italian", Italian},
                          {"Japanese", Japanese},
                          {"Korean", Korean},
                          {"Polish", Polish},
                          {"Portuguese", Portuguese},
                          {"Russian", Russian},
                          {"Spanish", Spanish},
                          {"Thai", Thai},
                          {"Turkish", Turkish},
                          {"Vietnamese", Vietnamese}});

    // Quit without an argument passes 0. Of the variables, only targetFrameRate can be set.
    Library(module, "Application")
        .Function<&Application::Quit>("Quit", Defaults(0))
        .Variable<&Application::PackageFolder>("packageFolder")
        .Variable<&Application::DataFolder>("dataFolder")
        .Variable<&Application::IsHeadless>("isHeadless")
        .Variable<&Application::Version>("version")
        .Variable<&Application::PlatformName>("platform")
        .Variable<&Application::GetSystemLanguage>("systemLanguage")
        .Variable<&Application::Reachability>("reachability")
        .Variable<&Application::TargetFrameRate, &Application::SetTargetFrameRate>("targetFrameRate")
        .Event<&Application::LowMemory>("lowMemory");

    // The engine nests this enum in Screen, but scripts find it beside the Screen library as
    // ScreenOrientation.
    Enum<Screen::Orientation>(module, "ScreenOrientation",
                              {{"Portrait", Screen::Orientation::Portrait},
                               {"PortraitUpsideDown", Screen::Orientation::PortraitUpsideDown},
                               {"LandscapeLeft", Screen::Orientation::LandscapeLeft},
                               {"LandscapeRight", Screen::Orientation::LandscapeRight}});
    // The safe area is read as a variable but changed through a function, because the new value is
    // optional: an empty one is passed on as it is, and Screen decides what that means. Width,
    // height and fullScreen have no setter, and SetResolution is offered as a function instead.
    // The two constants are bound as fixed values, with no getter behind them.
    Library(module, "Screen")
        .Function<&Screen::SetResolution>("SetResolution")
        .Function<&Screen::SimulateNotch>("SimulateNotch")
        .Function("SetSafeArea", [](std::optional<Rect> area) { Screen::SetSafeArea(area); })
        .Variable<&Screen::SafeArea>("safeArea")
        .Variable<&Screen::GetOrientation, &Screen::SetOrientation>("orientation")
        .Constant("NeverSleep", Screen::kNeverSleep)
        .Constant("SystemSleepTimeout", Screen::kSystemSleepTimeout)
        .Variable<&Screen::Width>("width")
        .Variable<&Screen::Height>("height")
        .Variable<&Screen::IsFullScreen>("fullScreen")
        .Variable<&Screen::SleepTimeout, &Screen::SetSleepTimeout>("sleepTimeout");

    // The getters let a script leave out the last argument: GetInt("lives") becomes
    // GetInt("lives", 0), while GetInt("lives", 3) passes the 3 on. Each default has the type that
    // its getter works with, so keep 0.0f a float. Save is a call of its own, separate from the
    // three setters.
    Library(module, "Preferences")
        .Function<&Preferences::HasKey>("HasKey")
        .Function<&Preferences::DeleteKey>("DeleteKey")
        .Function<&Preferences::GetInt>("GetInt", Defaults(0))
        .Function<&Preferences::GetFloat>("GetFloat", Defaults(0.0f))
        .Function<&Preferences::GetString>("GetString", Defaults(""))
        .Function<&Preferences::SetInt>("SetInt")
        .Function<&Preferences::SetFloat>("SetFloat")
        .Function<&Preferences::SetString>("SetString")
        .Function<&Preferences::Save>("Save");
}

// The order follows the groups above; none of the three binders uses anything that another one
// returns.
void Bind(Module& module) {
    BindScenes(module);
    BindTime(module);
    BindApplication(module);
}

// The module name is shared with the other binding files in this folder, so a name bound here must
// not collide with one of theirs.
const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
