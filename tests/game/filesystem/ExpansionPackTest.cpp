/*
 * Drives ExpansionPackUtil from the pack list to the installed file, with a local HTTP peer as the
 * server. The fixture writes a configuration that names the peer as the remote root before it
 * calls Init, then collects each download event in `ends`. A test offers packs, starts downloads
 * and waits until enough ends have come in, stepping the engine and ticking the event manager
 * meanwhile. The last test calls the same functions from a script.
 */
#include "base/crypto/Hash.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "game/core/events/GameEventManager.h"
#include "game/filesystem/packs/ExpansionPackUtil.h"
#include "support/HttpPeer.h"
#include "support/game/BindingTest.h"

using namespace Game;
using namespace Testing;
using enum DownloadTaskErrorCode;
using std::filesystem::exists;
using testing::ElementsAre;

namespace {

class ExpansionPackThreaded : public EngineTest {
protected:
    using End = std::tuple<std::string, bool, DownloadTaskErrorCode>;

    ExpansionPackThreaded() {
        m_package.Write("Config/update_allplatform.xml",
                        Format(R"(<all_platform_config><default remote_ip="{0}" remote_root="{0}/res"/>
                                  </all_platform_config>)",
                               peer.Url()));
        GameEventManager::Instance()->RegisterEvent(
            ExpansionPackUtil::kDownloadedEvent, [this](const Value::List& args) {
                // The event's arguments are the pack's name, whether it was installed, and the
                // error code as an integer, which is cast back to the enum.
                ends.emplace_back(args.at(0).AsString(), args.at(1).AsBool(),
                                  DownloadTaskErrorCode(args.at(2).AsInt()));
            });
        ExpansionPackUtil::Init();
    }

    /// Each pack holds its own name.
    void Offer(std::initializer_list<std::string> names, std::string list = "") {
        // A line of the list is name|MD5|size with the digest in upper case, so "good" is listed
        // with size 4. Lines passed in `list` come before these.
        for (const std::string& name : names) {
            peer.Serve("/res/" + name, name);
            list += Format("{0}|{1}|{2}\r\n", name, ToUpper(Md5Hex(name)), name.size());
        }
        peer.Serve("/res/ExtFilesMD5.txt", list);
        ASSERT_TRUE(ExpansionPackUtil::SetPackInfo());
    }

    // Waits for at least `count` ends; a surplus one shows only when the test compares the whole
    // of `ends`.
    void AwaitEnds(std::size_t count) {
        ASSERT_TRUE(StepUntil([&] {
            GameEventManager::Instance()->Tick();
            return ends.size() >= count;
        }));
    }

    HttpPeer peer;
    std::vector<End> ends;
};

} // namespace

TEST_F(ExpansionPackThreaded, InstallsAPackAfterARestartAndChecksItLater) {
    const std::string name = "voices/deep #1";
    // The peer serves no list yet, so there is nothing to read and the call reports failure.
    EXPECT_FALSE(ExpansionPackUtil::SetPackInfo());
    Offer({name});
    EXPECT_EQ(ExpansionPackUtil::GetDownloadingProgress(name), 0);
    EXPECT_FALSE(ExpansionPackUtil::IsPackInstalled(name, false));

    // The one refusal is used up by the first request. The retry succeeds, and the event reports
    // success together with the NetworkError of the earlier try.
    peer.Next("/res/" + name, {HttpPeer::Status(503)});
    ExpansionPackUtil::StartDownload(name, false, false, false);
    AwaitEnds(1);
    EXPECT_THAT(ends, ElementsAre(End(name, true, NetworkError)));
    EXPECT_EQ(ExpansionPackUtil::GetDownloadingInfo(name), DownloadTaskStatus::Finished);
    EXPECT_EQ(ExpansionPackUtil::GetDownloadingProgress(name), 1);
    EXPECT_TRUE(ExpansionPackUtil::IsPackInstalled(name, true));

    m_data.Write(name, "damaged");
    // The pass with `false` must come first: it leaves the bad file in place for the pass with
    // `true`, which deletes it. The damaged file has 7 bytes where the list says 14.
    for (const bool deleteIt : {false, true}) {
        EXPECT_FALSE(ExpansionPackUtil::IsPackInstalled(name, deleteIt));
        EXPECT_EQ(exists(m_data / name), !deleteIt);
    }
}

TEST_F(ExpansionPackThreaded, InstallsAPackWhereAFileStandsInPlaceOfTheDownloadsFolder) {
    const std::string name = "voices/deep #2";
    m_data.Write("Temp", "not a folder");
    Offer({name});
    ExpansionPackUtil::StartDownload(name, false, false, false);
    AwaitEnds(1);
    EXPECT_THAT(ends, ElementsAre(End(name, true, Success)));
    EXPECT_TRUE(ExpansionPackUtil::IsPackInstalled(name, true));
    EXPECT_EQ(Base::ReadFile(m_data / name), name);
}

TEST_F(ExpansionPackThreaded, ReportsEachFailureOnceUnlessThePackIsQuiet) {
    Offer({"corrupt", "blocked/a", "down", "quiet", "last"});
    // An empty twist leaves its reply alone, so the first reply is sound and the second is spoilt.
    peer.Next("/res/corrupt", {{}, HttpPeer::Corrupt()});
    // With a file named "blocked", the folder that "blocked/a" needs cannot be made, hence IOError
    // although the peer serves the pack properly.
    m_data.Write("blocked", "a file where the folder should be");
    peer.Next("/res/down", std::vector(9, HttpPeer::Status(503)));
    peer.Next("/res/quiet", std::vector(9, HttpPeer::Status(503)));
    for (const std::string name : {"corrupt", "blocked/a", "down", "quiet"})
        ExpansionPackUtil::StartDownload(name, name == "quiet", false, false);
    // Six requests are more than the four after which "down" gives up. Starting "last" only now
    // gives a wrongly sent event for "quiet" time to arrive among the four ends.
    ASSERT_TRUE(StepUntil([&] { return peer.Requests("/res/quiet").size() == 6; }));
    ExpansionPackUtil::StartDownload("last", false, false, false);
    AwaitEnds(4);

    EXPECT_THAT(ends, ElementsAre(End("corrupt", false, Md5Dismatch), End("blocked/a", false, IOError),
                                  End("down", false, NetworkError), End("last", true, Success)));
    EXPECT_EQ(peer.Requests("/res/down").size(), 4u);
    EXPECT_EQ(ExpansionPackUtil::GetDownloadingInfo("quiet"), DownloadTaskStatus::Failed);
}

TEST_F(ExpansionPackThreaded, SkipsHostileAndMalformedLines) {
    const std::string md5 = Md5Hex("");
    Offer({"good"}, Format("../out|{0}|0\n/abs|{0}|0\nsly|../../out|0\ntwo|{0}\nfour|{0}|0|x\n \n", md5));
    // Six odd lines give five errors: two unsafe names, one unsafe second field, one line with two
    // fields and one with four. The line that holds only a space is passed over without an error.
    EXPECT_EQ(m_log.Errors().size(), 5u);
    for (const char* name : {"../out", "/abs", "sly", "two", "four"})
        EXPECT_EQ(ExpansionPackUtil::GetDownloadingInfo(name), DownloadTaskStatus::Failed) << name;
    // A sound line after the bad ones still counts, and a pack that is listed but not started is
    // Paused.
    EXPECT_EQ(ExpansionPackUtil::GetDownloadingInfo("good"), DownloadTaskStatus::Paused);

    // A repeated name is not skipped like the lines above; it makes the call throw.
    EXPECT_THROW(Offer({"twice", "twice"}), FormatError);
}

using ExpansionPackBindings = BindingTest;

TEST_F(ExpansionPackBindings, AnswerScriptsOnceInitialised) {
    Run("Packs = Framework.FileSys.ExpansionPackUtil");
    // This has to run before Init, since the error is raised only while Init has not been called.
    EXPECT_THAT(ErrorOf("Packs.PauseAllTask()"), testing::HasSubstr("Init has not been called"));
    Run(R"(Packs.Init()
           assert(Packs.GetDownloadingInfo("unknown") == 5)
           assert(Packs.IsPackInstalled("unknown", true) == false))");
}
