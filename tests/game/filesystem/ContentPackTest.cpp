/*
 * Runs content pack downloads from start to finish against a local HTTP server. The fixture serves
 * a release, whose files are named "path|pack", runs the update as at application start, and then
 * asks for a pack through FileHelper. Download work goes on while the tests step frames, and its
 * notifications are collected in news and progress. The tests compare these with the files on disk
 * and with the ranges that the server was asked for.
 */
#include "base/io/Files.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/RemoteBackups.h"
#include "game/filesystem/packs/DLCFilesInfo.h"
#include "support/HttpPeer.h"
#include "support/engine/EngineTest.h"
#include "support/game/Updates.h"

using namespace Game;
using namespace Game::FrameworkNotis;
using namespace Testing;
using std::filesystem::exists;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ContentPackThreaded : public EngineTest {
protected:
    using Progress = std::tuple<std::string, float, std::string, float, int, int>;

    ContentPackThreaded() {
        UseServer(peer.Url());
        Hear(FILE_SYS_DLC_DOWNLOAD_STARTED, "started ");
        Hear(FILE_SYS_DLC_DOWNLOAD_COMPLETE, "complete ");
        Hear(FILE_SYS_DLC_DOWNLOAD_INTERRUPTED, "interrupted ");
        NotiCenter::AddStaticListener(FILE_SYS_DLC_DOWNLOAD_FAILED, [this](const INotification& noti) {
            // Keeps the second value, the error message, where the other listeners keep the first.
            news.push_back("failed: " + std::get<1>(noti.Values<std::string, std::string>()));
        });
        NotiCenter::AddStaticListener(FILE_SYS_DLC_DOWNLOAD_PROGRESS, [this](const INotification& noti) {
            progress = noti.Values<std::string, float, std::string, float, int, int>();
        });
    }

    void Hear(std::string_view name, std::string prefix) {
        // The prefix is copied into the listener, because the parameter is gone by the time a
        // notification arrives.
        NotiCenter::AddStaticListener(name, [=, this](const INotification& noti) {
            news.push_back(prefix + std::get<0>(noti.Values<std::string>()));
        });
    }

    /// What the application does at each start.
    void UpdateTo(int buildNo, const Files& files) {
        for (const auto& [name, bytes] : Release(buildNo, files))
            peer.Serve("/" + name, bytes);
        ASSERT_EQ(RunUpdate([this] { Step(); }), "");
    }

    /// The notification that ends the download.
    std::string Download(const std::string& pack) {
        news.clear();
        peer.ForgetRequests();
        FileHelper::DLC_DownloadDLC(pack);
        // Expects exactly two notifications, the start and the end, and returns the second. It
        // does not suit a pack that is already complete: that one sends no start, so the wait
        // would run out.
        return StepUntil([&] { return news.size() == 2; }) ? news[1] : "no end";
    }

    std::vector<std::string> Asked() const {
        std::vector<std::string> asked;
        for (const auto& request : peer.Requests())
            asked.push_back(request.Header("Range") + " " + request.query);
        return asked;
    }

    /// Whether this process has the file open.
    static bool IsOpen(const std::filesystem::path& file) {
        // Errors are ignored because a descriptor may be closed between the listing and the
        // reading of its link. The path then comes back empty and matches nothing.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
            if (std::filesystem::read_symlink(entry, ignored) == file)
                return true;
        }
        return false;
    }

    HttpPeer peer;
    std::vector<std::string> news;
    Progress progress;
};

} // namespace

TEST_F(ContentPackThreaded, ArrivesOnRequestAndStaysCurrentFromThenOn) {
    for (const auto& [name, bytes] : Release(1, {{"packaged.bin|reef", "same"}}))
        m_package.Write(name == "BuildNo.txt" ? "Config/BuildNo.txt" : name, bytes);
    // Covers a name with a space and '#', which have a meaning in URLs, a file without content,
    // and one that the package already holds unchanged.
    Files files{{"deep/a #1.bin|reef", "first"}, {"empty.bin|reef", ""}, {"packaged.bin|reef", "same"}};
    UpdateTo(2, files);
    EXPECT_FALSE(FileHelper::DLC_IsDLCReady("reef"));

    FileHelper::DLC_DownloadDLC("reef");
    // The second request for the same pack joins the first: the two extra frames bring no further
    // notifications.
    EXPECT_EQ(Download("reef"), "complete reef");
    Step(2);
    EXPECT_THAT(news, ElementsAre("started reef", "complete reef"));
    EXPECT_EQ(ReadFile(m_data / "DlcMarks.txt"), "reef");
    EXPECT_TRUE(FileHelper::DLC_IsDLCReady("reef"));
    for (const auto& file : FileHelper::DLC_GetDLCInfo("reef")->dlcFiles)
        EXPECT_EQ(ReadFile(file->realPath), files[file->path + "|reef"]);

    news.clear();
    FileHelper::DLC_DownloadDLC("reef");
    FileHelper::DLC_DownloadDLC("unknown");
    // A complete pack reports its end at once, without a start or a frame. The unknown pack
    // reports nothing.
    EXPECT_THAT(news, ElementsAre("complete reef"));
    EXPECT_THROW(FileHelper::DLC_GetDLCFileCount("unknown"), NullError);

    files["deep/a #1.bin|reef"] = "second";
    // No download is requested here: once the pack is marked, the update itself fetches its
    // changed files.
    UpdateTo(3, files);
    EXPECT_EQ(ReadFile(m_data / "deep/a #1.bin"), "second");
    EXPECT_TRUE(FileHelper::DLC_IsDLCReady("reef"));
}

TEST_F(ContentPackThreaded, ArrivesWhereAFileStandsInPlaceOfTheDownloadsFolder) {
    UpdateTo(2, {{"deep/a.bin|reef", "first"}});
    // Written after the update, so that the obstacle meets only the pack's download.
    m_data.Write("Temp", "not a folder");
    EXPECT_EQ(Download("reef"), "complete reef");
    EXPECT_EQ(ReadFile(m_data / "deep/a.bin"), "first");
}

TEST_F(ContentPackThreaded, RecoversFromAFaultyServerOrFailsAfterThreeTries) {
    const std::string bytes = Noise(1000);
    const auto cut = HttpPeer::CutAfter(100);
    const auto corrupt = HttpPeer::Corrupt();
    // Each row gives the server's faults in order and the requests they should lead to. After a
    // cut the download goes on from the bytes it has: 100 arrived, so it asks for 100 onwards. A
    // full reply to that request is accepted. A reply that ends 9 bytes in is continued from 9,
    // while a misplaced, overlong or corrupt one starts again from 0. Requests after such a wrong
    // reply carry the query "2".
    const struct {
        std::string name;
        std::vector<HttpPeer::Twist> twists;
        std::vector<std::string> asked;
        bool recovers = true;
    } cases[] = {
        {"cut", {cut}, {"bytes=0- ", "bytes=100- "}},
        {"short", {HttpPeer::Status(200, bytes.substr(0, 9))}, {"bytes=0- ", "bytes=9- 2"}},
        {"ignored", {cut, HttpPeer::IgnoreRange(bytes)}, {"bytes=0- ", "bytes=100- "}},
        {"misplaced",
         {cut, HttpPeer::Header("Content-Range", "bytes 0-899/1000")},
         {"bytes=0- ", "bytes=100- ", "bytes=0- 2"}},
        {"long", {HttpPeer::Status(200, bytes + bytes)}, {"bytes=0- ", "bytes=0- 2"}},
        {"corrupt", {corrupt}, {"bytes=0- ", "bytes=0- 2"}},
        {"hopeless", {corrupt, corrupt, corrupt}, {"bytes=0- ", "bytes=0- 2", "bytes=0- 2"}, false},
    };
    Files files;
    for (const auto& row : cases)
        files[row.name + "|" + row.name] = bytes;
    UpdateTo(2, files);
    for (const auto& [name, twists, asked, recovers] : cases) {
        peer.Next("/" + name, twists);
        EXPECT_EQ(Download(name), recovers ? "complete " + name : "failed: invalid file size or md5.");
        EXPECT_EQ(Asked(), asked) << name;
        // The existence check comes first so that a missing file is not read when the pack has
        // failed.
        EXPECT_EQ(exists(m_data / name) && ReadFile(m_data / name) == bytes, recovers) << name;
    }

    // The primary gets one try, and the last backup three.
    UseServer(HttpPeer::DeadUrl());
    RemoteBackups::Set({HttpPeer::DeadUrl(), peer.Url()});
    // Two corrupt replies use up two of the three tries, and the third gets the pack that failed
    // above.
    peer.Next("/hopeless", {corrupt, corrupt});
    EXPECT_EQ(Download("hopeless"), "complete hopeless");
}

TEST_F(ContentPackThreaded, StopsWithTheNetworkAndKeepsItsFinishedFiles) {
    UpdateTo(2, {{"a|reef", Noise(100, 1)}, {"b|reef", Noise(100, 2)}, {"c|reef", Noise(100, 3)}});
    peer.Next("/b", {HttpPeer::StallAfter(50)});
    Application::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    FileHelper::DLC_DownloadDLC("reef");
    Step(3);
    // On a carrier network nothing starts until the next line allows it.
    EXPECT_THAT(news, IsEmpty());

    FileHelper::DLC_SetCarrierDataNetworkPremitted(true);
    // With a finished and b stalled at 50 of its 100 bytes, 150 of 300 bytes are there, hence 0.5
    // for the pack and 0.5 for the file, the second of three.
    ASSERT_TRUE(StepUntil([&] { return progress == Progress("reef", 0.5f, "b", 0.5f, 3, 2); }));
    Application::SetReachability(NetworkReachability::NotReachable);
    Step(2);
    EXPECT_THAT(news, ElementsAre("started reef", "interrupted reef"));
    EXPECT_TRUE(FileHelper::DLC_IsInProgress("reef"));
    // The half-received file must not show up under its final name.
    EXPECT_FALSE(exists(m_data / "b"));

    Application::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Download("reef"), "complete reef");
    // The two requests are for b and c. The finished a is not fetched again, and b starts from
    // byte 0 instead of 50.
    EXPECT_THAT(Asked(), ElementsAre("bytes=0- ", "bytes=0- "));
    EXPECT_EQ(ReadFile(m_data / "b"), Noise(100, 2));
}

TEST_F(ContentPackThreaded, StopsWithTheNetworkWhileItHashesALargeFile) {
    UpdateTo(2, {{"huge|reef", "small"}});
    // Sparse, so it takes no room, but hashing all of it would take many minutes.
    std::filesystem::resize_file(m_data.Write("huge", ""), std::uintmax_t(1) << 38);
    FileHelper::DLC_DownloadDLC("reef");
    // Waits until this process has the file open, so that the network goes away during the hashing
    // and not before it.
    ASSERT_TRUE(StepUntil([&] { return IsOpen(m_data / "huge"); }));
    Application::SetReachability(NetworkReachability::NotReachable);
    Step(2);
    EXPECT_THAT(news, ElementsAre("started reef", "interrupted reef"));
    // A hash that was broken off must leave no record beside the file.
    EXPECT_FALSE(exists(m_data / "huge.mdc"));
}

TEST_F(ContentPackThreaded, NeverOutrunsItsSpeedLimit) {
    UpdateTo(2, {{"a|reef", Noise(409'600)}, {"b|slow", Noise(100)}});
    const double begin = SteadySeconds();
    EXPECT_EQ(Download("reef"), "complete reef");
    // 409,600 bytes in no less than half a second means at most 819,200 bytes per second on
    // average. No limit has been set yet, so this tests the initial one.
    EXPECT_GE(SteadySeconds() - begin, 0.5);

    // Shutdown must not wait for this one.
    FileHelper::DLC_SetDLCDownloadMaxSpeed(1);
    FileHelper::DLC_DownloadDLC("slow");
    // Ends the test only once the server has the request, so that the fixture is torn down with a
    // download under way.
    EXPECT_TRUE(StepUntil([&] { return !peer.Requests("/b").empty(); }));
}
