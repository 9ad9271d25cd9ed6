#include "base/io/Files.h"
#include "base/text/Format.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// sample/play.py over programs of a build folder that stand in for the packer and the client, with the
/// sample's real servers. The client does what FAKE_CLIENT says: "error" logs two errors and ends with 0;
/// "wait" waits to be stopped; "SEGV", "KILL" and "ABRT" die by that signal; "exit" ends with 3; "broken"
/// logs an error and ends with 1 at once, as a start-up that cannot go on does.
class PlayScript : public testing::Test {
protected:
    PlayScript() {
        Program("bin/tidewake-pack", R"(mkdir -p "$3/server" "$3/package")");
        Program("bin/tidewake", R"(
            while [ "$1" != --data ]; do shift; done
            data=$2
            case $FAKE_CLIENT in
            error)
                echo "I Game: ready"
                : > "$data/rain.png"
                echo "E UpdateBeat: the reel is stuck"
                echo "E a later error"
                ;;
            wait)
                trap 'exit 0' TERM
                echo "I waiting"
                while :; do sleep 0.1; done
                ;;
            SEGV|KILL|ABRT)
                ulimit -c 0
                echo "I Game: ready"
                echo "terminate called without an active exception"
                kill -$FAKE_CLIENT $$
                ;;
            exit)
                echo "I Game: ready"
                exit 3
                ;;
            broken)
                echo "E Scenes/Bay: there is no model assets/fish/Dorado.gltf"
                echo "  stack traceback:"
                exit 1
                ;;
            esac)");
        // A picture of an earlier run, which this one did not take.
        m_folder.Write("play/data/catch.png", "");
    }

    void Program(std::string_view name, std::string_view body) const {
        const auto path =
            m_folder.Write(std::string("build/") + std::string(name), "#!/bin/sh\n" + std::string(body));
        chmod(path.c_str(), 0755);
    }

    Process Play(std::string_view client, bool display = false) const {
        return Process(
            {Python(), SourcePath("sample/play.py"), m_folder / "build", "--folder", m_folder / "play"},
            {display ? "DISPLAY=:0" : "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=",
             "FAKE_CLIENT=" + std::string(client)});
    }

    TempFolder m_folder;
};

TEST_F(PlayScript, ATourThatLoggedAnErrorFailsNamingTheFirstAndListsOnlyItsOwnPictures) {
    Process play = Play("error");
    EXPECT_EQ(play.Wait(), 1) << play.Output();
    EXPECT_THAT(play.Output(), AllOf(HasSubstr("E UpdateBeat: the reel is stuck"),
                                     HasSubstr("the tour logged an error: UpdateBeat: the reel is stuck"),
                                     HasSubstr("data/rain.png"), Not(HasSubstr("data/catch.png"))));
}

// Decided once the client's whole log is in, however soon it ends: the first error, else the signal, else the
// status. "{0}" is what played, the tour or the game.
TEST_F(PlayScript, SaysInOneLineWhyTheClientFailed) {
    struct Case {
        const char* client;
        int status;
        const char* why;
    };
    const Case cases[] = {
        {"SEGV", 139, "the game was killed by SIGSEGV"},
        {"KILL", 137, "the game was killed by SIGKILL"},
        {"ABRT", 134, "the game was killed by SIGABRT"},
        {"exit", 3, "the game ended with status 3"},
        {"broken", 1, "the {0} logged an error: Scenes/Bay: there is no model assets/fish/Dorado.gltf\n"},
    };
    for (const bool display : {false, true}) {
        for (const Case& row : cases) {
            Process play = Play(row.client, display);
            EXPECT_EQ(play.Wait(), row.status) << play.Output();
            const std::string output = play.Output();
            EXPECT_THAT(output, HasSubstr("play.py: " + Base::Format(row.why, display ? "game" : "tour")))
                << row.client << (display ? " with a display" : "");
            EXPECT_EQ(output.find("play.py:"), output.rfind("play.py:")) << output;
        }
    }
}

TEST_F(PlayScript, AStoppedPlaySaysSoAndASecondPlayOfItsFolderIsRefused) {
    for (const auto& [signal, status, name] :
         {std::tuple{SIGINT, 130, "SIGINT"}, {SIGTERM, 143, "SIGTERM"}}) {
        Process play = Play("wait");
        play.WaitForLine("I waiting");
        Process second = Play("error");
        EXPECT_EQ(second.Wait(), 1);
        EXPECT_THAT(second.Output(), HasSubstr("another play is running in"));

        play.Signal(signal);
        EXPECT_EQ(play.Wait(), status) << play.Output();
        EXPECT_THAT(play.Output(), HasSubstr(std::string("stopped by ") + name));
    }
    Process after = Play("error");
    EXPECT_EQ(after.Wait(), 1);
    EXPECT_THAT(after.Output(), Not(HasSubstr("another play is running"))) << "the lock went with the first";
}

} // namespace
} // namespace Testing
