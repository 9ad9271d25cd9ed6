/*
 * Reads the command line into one Arguments object, then starts the host, loads the first scene,
 * runs the frames and saves a picture if asked. The checks attached to the options run during
 * parsing, before Play creates anything. Play reports its failures by throwing, and main joins its
 * status with the result of the command line.
 */
#include "apps/RunCommandLine.h"
#include "base/LogThreshold.h"
#include "base/io/Files.h"
#include "engine/assets/SceneLoader.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"
#include "game/platform/SDKInterface.h"
#include "game/tools/automation/TellisManager.h"
#include "game/tools/automation/TellisUtil.h"

using namespace Engine;

namespace {

constexpr const char* kConsentScene = "Scenes/AgreePrivacy";

struct Arguments {
    std::string package;
    std::string data;
    /// By default the consent screen, when the package has one, and else the entry scene.
    std::string scene;
    bool headless = false;
    // Empty when the option is absent, which differs from 0, a count that the range check accepts.
    std::optional<int> frames;
    std::optional<std::string> screenshot;
    std::optional<std::string> automation;
};

/// Checked as the arguments are read, so that a wrong one is a usage error.
std::string CheckAutomationEndpoint(const std::string& text) {
    try {
        // The result is dropped, since only the exception matters here. For the command line an
        // empty string means valid, and any other text is the error to show.
        Game::Tools::TellisUtil::ParseEndpoint(text);
        return "";
    } catch (const ArgumentError& error) {
        return error.what();
    }
}

void SetAutomationEndpoint(const std::string& text) {
    // The text has passed CheckAutomationEndpoint by now, so this second parse repeats one that
    // succeeded. Without an address, listenAddress keeps the value it had.
    const auto [address, port] = Game::Tools::TellisUtil::ParseEndpoint(text);
    if (address)
        Game::Tools::TellisUtil::listenAddress = *address;
    Game::Tools::TellisUtil::port = port;
}

/// Empty when the name can be a file's and the folder that would hold it exists; the run would otherwise end
/// without its picture.
std::string CheckPictureFile(const std::string& file) {
    if (std::string why = Base::NotAFileName(file); !why.empty())
        return why;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare name such as "shot.png" has an empty parent and goes to the current folder, so there
    // is nothing to look up.
    if (folder.empty() || std::filesystem::is_directory(folder))
        return {};
    return "there is no folder " + folder.string();
}

void Describe(CLI::App& program, Arguments& arguments) {
    program.add_option("--package", arguments.package, "The read-only application package")->required();
    program.add_option("--data", arguments.data, "The persistent data folder, which is created")->required();
    program.add_option(
        "--scene", arguments.scene,
        "The first scene; by default Scenes/AgreePrivacy if the package has it, else Scenes/Entry");
    program.add_flag("--headless", arguments.headless, "Run without a display or a sound card");
    program.add_option("--frames", arguments.frames, "End after this many frames")
        ->check(CLI::Range(0, INT32_MAX));
    program.add_option("--screenshot", arguments.screenshot, "Save the last picture in this PNG file")
        ->check(CheckPictureFile);
    program
        .add_option(
            "--automation", arguments.automation,
            "Serve a test driver on [ADDRESS:]PORT (0 lets the system choose; the log names the ports). "
            "Any local process can then run scripts in the game")
        ->check(CheckAutomationEndpoint, "[ADDRESS:]PORT");
}

int Play(const Arguments& arguments) {
    // Comes first, so that the host has the package folder before SceneLoader is asked about
    // scenes.
    Host host(
        {.packageFolder = arguments.package, .dataFolder = arguments.data, .headless = arguments.headless});
    std::string scene = arguments.scene;
    if (scene.empty())
        scene = SceneLoader::Exists(kConsentScene) ? kConsentScene : "Scenes/Entry";
    // Asked separately from Load, so that a missing scene and a damaged one give different errors.
    if (!SceneLoader::Exists(scene))
        throw IoError("the package has no scene " + scene);
    // The endpoint has to be set before Init below, which takes no arguments.
    if (arguments.automation)
        SetAutomationEndpoint(*arguments.automation);
    Game::SDKInterface::OnBeforeSceneLoadRuntimeMethod();
    if (!SceneLoader::Load(scene, LoadSceneMode::Single))
        throw FormatError("the scene " + scene + " is damaged");
    if (arguments.automation) {
        Game::Tools::TellisUtil::Init();
        // Asked for on the command line, the server is what the run is for.
        if (!Game::Tools::TellisUtil::tellisMgr->Listens())
            throw IoError("the automation server cannot start, since every port that it may use is taken");
    }

    const int status = host.Run(arguments.frames);
    // Taken after the last frame but while the host still exists, as it is destroyed on return. A
    // run that throws saves no picture.
    if (arguments.screenshot)
        Graphics::SaveScreenshot(*arguments.screenshot);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // Read before parsing, so that the threshold holds for the whole run. Any value but exactly
    // "debug" changes nothing.
    if (const char* level = std::getenv("TIDEWAKE_LOG"); level && std::string_view(level) == "debug")
        Log::threshold = LogLevel::Debug;
    CLI::App program("Plays the fishing game.", "tidewake");
    Arguments arguments;
    Describe(program, arguments);
    int status = 0;
    // Capturing locals by reference works because the callback runs inside RunCommandLine, while
    // they are still alive.
    program.callback([&] { status = Play(arguments); });
    const int failure = RunCommandLine(program, argc, argv);
    // A failure goes first: if parsing fails, Play has not run and status is still 0, which would
    // look like success.
    return failure != 0 ? failure : status;
}
