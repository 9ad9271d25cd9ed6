#include "base/io/Files.h"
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
/// "wait" waits to be stopped.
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
            esac)");
        // A picture of an earlier run, which this one did not take.
        m_folder.Write("play/data/catch.png", "");
    }

    void Program(std::string_view name, std::string_view body) const {
        const auto path =
            m_folder.Write(std::string("build/") + std::string(name), "#!/bin/sh\n" + std::string(body));
        chmod(path.c_str(), 0755);
    }

    Process Play(std::string_view client) const {
        return Process(
            {Python(), SourcePath("sample/play.py"), m_folder / "build", "--folder", m_folder / "play"},
            {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "FAKE_CLIENT=" + std::string(client)});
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
