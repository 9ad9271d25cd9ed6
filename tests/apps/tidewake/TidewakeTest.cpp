/*
 * Runs the built tidewake program as a child process and judges it by its exit status, its output
 * and the picture it saves. The fixture writes a package into a temporary folder, and Command puts
 * the program and its two folders in front of a test's own flags. Environment variables then take
 * away the display, the graphics driver or the sound card, so a failure comes about the same way
 * on any machine. Tests of failures look for the reason in the output as well as the status.
 */
#include "base/io/Files.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/engine/RenderTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Engine;
using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;

namespace {

class Tidewake : public testing::Test {
protected:
    Tidewake() {
        // The missing mesh is logged, which tells a test that the scene is loading.
        m_folder.Write("package/Scenes/Entry.plinth", R"({"objects": [{"name": "Camera", "components": [
            {"type": "Camera", "backgroundColor": "#0000FF"}, {"type": "MeshFilter", "mesh": "Absent.gltf"}]}]})");
        // The JSON breaks off inside an object. A test meets this scene only when it asks for it
        // with --scene Damaged.
        m_folder.Write("package/Scenes/Damaged.plinth", R"({"objects": [{)");
    }

    std::vector<std::string> Command(std::vector<std::string> more) const {
        // The list goes in at the front, so a test's flags follow the program's path, which has to
        // come first.
        more.insert(more.begin(), {BuildPath("bin/tidewake"), "--package", m_folder / "package", "--data",
                                   m_folder / "data"});
        return more;
    }

    TempFolder m_folder;
};

TEST_F(Tidewake, SavesItsLastPictureHeadlessAndInAWindow) {
    for (const bool headless : {true, false}) {
        const std::string file = m_folder / (headless ? "headless.png" : "window.png");
        auto command = Command({"--frames", "3", "--screenshot", file});
        if (headless)
            command.push_back("--headless");
        // The offscreen driver gives the run without --headless a window on a machine that has no
        // display.
        Process program(command, {"SDL_VIDEODRIVER=offscreen"});
        ASSERT_EQ(program.Wait(), 0) << program.Output();

        const Image picture = Image::Decode(ReadFile(file));
        // The picture is upright, and the pixel has the #0000FF that the fixture's camera clears
        // to.
        EXPECT_LT(picture.Width(), picture.Height());
        EXPECT_THAT(picture.At(10, 10), IsColor(kBlue));
    }
}

TEST_F(Tidewake, RunsWithoutAGraphicsDeviceUntilItIsTerminated) {
    // With no --frames the run has no end of its own, so only the signal below can bring the
    // status 0.
    Process program(Command({"--headless"}), {"__EGL_VENDOR_LIBRARY_FILENAMES=/nowhere"});
    // The line about the mesh shows that the program is up and loading. A signal sent at once
    // could arrive before the program is ready to handle it.
    program.WaitForLine("Absent.gltf");
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0) << program.Output();
}

TEST_F(Tidewake, MarksTheLevelOfEachLine) {
    Process program(Command({"--headless", "--frames", "2"}), {"TIDEWAKE_LOG=debug"});
    EXPECT_EQ(program.Wait(), 0);
    // The output is one string of many lines, so (^|\n) ties the level's letter to the start of a
    // line.
    EXPECT_THAT(program.Output(), testing::ContainsRegex("(^|\n)[WE] [^\n]*Absent.gltf"));
    EXPECT_THAT(program.Output(), testing::ContainsRegex("(^|\n)I [^\n]"));
    EXPECT_THAT(program.Output(), testing::Not(testing::ContainsRegex("\x1b")));
}

TEST_F(Tidewake, KeepsTheLibrariesQuietAboutAMissingSoundCardOrDisplay) {
    m_folder.Write("package/Surf.wav", ReadFile(SourcePath("sample/package/UpdateScreen/Surf.wav")));
    m_folder.Write("package/Scenes/Sound.plinth", R"({"objects": [{"name": "Surf", "components": [
        {"type": "AudioSource", "clip": "../Surf.wav", "playOnEnable": true}]}]})");
    // The offscreen driver still gives a window, while ALSA finds no configuration. The status 0
    // below shows that missing sound does not end the run.
    Process silent(Command({"--scene", "Sound", "--frames", "2"}),
                   {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=/nowhere"});
    EXPECT_EQ(silent.Wait(), 0);
    EXPECT_THAT(silent.Output(), HasSubstr("There is no sound card"));
    EXPECT_THAT(silent.Output(), testing::Not(testing::ContainsRegex("ALSA|AL lib|ALSOFT")));

    Process unseen(Command({}), {"SDL_VIDEODRIVER=wayland", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR="});
    EXPECT_EQ(unseen.Wait(), 1);
    // MatchesRegex has to match the whole output, so a second line, such as one from SDL, would
    // fail the test.
    EXPECT_THAT(unseen.Output(), testing::MatchesRegex("tidewake: cannot open a window[^\n]*\n"));
}

TEST_F(Tidewake, SaysWhyItCannotGoOn) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--headless", "--scene", "Nowhere"}, "the package has no scene Nowhere"},
        {{"--headless", "--scene", "Damaged"}, "the scene Damaged is damaged"},
        {{"--headless", "--frames", "-1"}, "--frames"},
        {{"--headless", "--frames", "1", "--screenshot", m_folder / "a.png"}, "no OpenGL ES 3 context"},
        {{"--headless", "--frames", "1", "--screenshot", m_folder / "none/a.png"}, "there is no folder"},
        {{"--headless", "--frames", "1", "--screenshot", m_folder.Path().string() + "/"},
         "the name ends in a separator"},
        {{"--headless", "--frames", "1", "--screenshot", ""}, "the name is empty"},
        {{}, "cannot open a window"},
    };
    for (const auto& [arguments, reason] : cases) {
        // Every case runs without a video or EGL driver. Only the last one, which has no
        // --headless, gets as far as needing a window.
        Process program(Command(arguments),
                        {"SDL_VIDEODRIVER=none", "__EGL_VENDOR_LIBRARY_FILENAMES=/nowhere"});
        // The table mixes wrong flags with failures met later, so either status will do and the
        // text tells the cases apart.
        EXPECT_THAT(program.Wait(), testing::AnyOf(1, 2)) << reason;
        EXPECT_THAT(program.Output(), HasSubstr(reason));
    }
    EXPECT_FALSE(std::filesystem::exists(m_folder / "none")) << "the picture's folder is not made";
}

TEST_F(Tidewake, RefusesAWrongAutomationAddressOrPortAsAUsageError) {
    // An endpoint without a colon is taken as a port. In ":5001" the address is empty, so its
    // message has nothing before " is no IP address". Ten ports from 65530 would reach 65539,
    // beyond the last port, 65535.
    const std::pair<std::string, std::string> cases[] = {
        {"nonsense:0", "nonsense is no IP address"},
        {":5001", " is no IP address"},
        {"127.0.0.1:65530", "not 65530"},
        {"5001x", "not 5001x"},
        {"-1", "not -1"},
    };
    for (const auto& [endpoint, reason] : cases) {
        const Outcome outcome =
            RunProgram(Command({"--headless", "--frames", "1", "--automation", endpoint}));
        EXPECT_EQ(outcome.status, 2) << endpoint << ": " << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(reason)) << endpoint;
        EXPECT_THAT(outcome.output, HasSubstr("--automation")) << endpoint;
    }
}

/// Listening sockets on ten ports in a row of the loopback address, from the first port given.
int TakeTenPorts(std::vector<int>& sockets) {
    // Tries 23000 to 23009, then 23100 to 23109 and so on, until a whole row is free.
    for (int base = 23'000; base < 60'000; base += 100) {
        for (int port = base; port < base + 10; ++port) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{
                .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            // The first port that is taken ends this row, which leaves fewer than ten sockets in
            // the list.
            if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                listen(socket, 1) != 0) {
                close(socket);
                break;
            }
            sockets.push_back(socket);
        }
        if (sockets.size() == 10)
            return base;
        // exchange empties the list before its sockets are closed, so the next row counts from
        // zero and no closed descriptor stays behind for the caller.
        for (const int socket : std::exchange(sockets, {}))
            close(socket);
    }
    // Zero means that no row was free, and the list is then empty. Otherwise the caller has to
    // close the ten sockets.
    return 0;
}

TEST_F(Tidewake, EndsWhenTheAutomationThatItWasAskedForCannotListen) {
    std::vector<int> sockets;
    const int base = TakeTenPorts(sockets);
    ASSERT_NE(base, 0);
    // The sockets stay open until the program has ended, so each port from base to base + 9 is
    // taken while it looks for one.
    Process program(Command({"--headless", "--frames", "100", "--automation", std::to_string(base)}));
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Output(), AllOf(HasSubstr("Unable to find an unused port"),
                                        HasSubstr("the automation server cannot start")));
    for (const int socket : sockets)
        close(socket);
}

TEST_F(Tidewake, NamesAMisspeltFlagAndWhyTheDataFolderCannotBeMade) {
    const std::string program = BuildPath("bin/tidewake");
    const std::string package = m_folder / "package";
    const std::string notAFolder = m_folder.Write("file", "");
    // These commands are spelt out because Command would add the right --package and --data. The
    // second asks for a folder below a plain file, which the system refuses.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{program, "--pakage", package, "--data", m_folder / "data"}, "not expected: --pakage"},
        {{program, "--package", package, "--data", notAFolder + "/data", "--headless"}, "Not a directory"},
    };
    for (const auto& [arguments, reason] : cases) {
        const Outcome outcome = RunProgram(arguments);
        EXPECT_THAT(outcome.status, testing::AnyOf(1, 2)) << reason;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
    }
}

} // namespace
