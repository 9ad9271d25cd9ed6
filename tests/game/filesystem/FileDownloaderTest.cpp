/*
 * Tests a single download into a file and, above it, the manager that runs such downloads as tasks
 * named by MD5. A partial file with its `.fp` fingerprint beside it is what one download leaves
 * for the next, so tests plant or inspect that pair. The peer bends its replies in the order
 * given, and the number and headers of its requests show whether a download was continued or begun
 * anew. The manager's fixture builds on the downloader's and shares its bytes, folder and peer.
 */
#include "game/filesystem/packs/FileDownloader.h"

#include "base/crypto/Hash.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "game/filesystem/packs/DownloadData.h"
#include "game/filesystem/packs/DownloadManager.h"
#include "game/network/NetworkManager.h"
#include "support/HttpPeer.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

using namespace Game;
using namespace Testing;
using std::filesystem::exists;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class FileDownloaderThreaded : public testing::Test {
protected:
    FileDownloaderThreaded() { peer.Serve("/a", bytes); }

    // A new FileDownloader is used for each call, so only what lies on disk carries over from one
    // to the next.
    void Download() { FileDownloader().Download(peer.Url("/a"), path, false); }

    const std::string bytes = Noise(200'000);
    const TempFolder folder;
    const std::string path = folder / "a";
    HttpPeer peer;
};

class DownloadManagerThreaded : public FileDownloaderThreaded {
protected:
    DownloadManagerThreaded() {
        manager.TaskEndEvent += [this](DownloadManager&, const DownloadTaskInfo&) { ++ends; };
        manager.AddTask(md5, peer.Url("/a"));
    }
    // A test may say that the network is the phone's; the next finds it as a start does.
    ~DownloadManagerThreaded() override { NetworkManager::IsCarrierDataNetwork = false; }

    // Asks the manager afresh on each call, so a waiting condition sees the task's progress.
    DownloadTaskInfo Task() const { return manager.FindTask(md5).value(); }

    // The digest is both the task's key and the name of its file in the folder.
    const std::string md5 = ToUpper(Md5Hex(bytes));
    // Atomic because the event is raised while the test thread merely polls. It is declared before
    // `manager` and so outlives it, which keeps the handler's target alive while the manager shuts
    // down.
    std::atomic<int> ends = 0;
    DownloadManager manager{folder.Path()};
};

} // namespace

TEST_F(FileDownloaderThreaded, ContinuesAPartialFileOnlyWhereThatIsSafe) {
    const std::string head = bytes.substr(0, 1000);
    const auto undeclared = [](const auto&, HttpPeer::Reply& reply) { reply.declaresLength = false; };
    // `left` is what stands in the file beforehand and `requests` is the expected total. The
    // request for the rest of the file is the third one, so a case that spoils the range puts two
    // empty twists first. After "wrong range" a fourth request fetches the file from the start.
    // "stale" is used where bytes wrongly kept would show in the result.
    const struct {
        const char* name;
        std::string left;
        std::vector<HttpPeer::Twist> twists;
        std::size_t requests;
    } cases[] = {
        {"same version", head, {}, 3},
        {"complete", bytes, {}, 2},
        {"too long", bytes + "x", {}, 2},
        {"changed", "stale", {{}, HttpPeer::Header("Last-Modified", "today")}, 2},
        {"no length", "stale", {undeclared, undeclared}, 2},
        {"range ignored", head, {{}, {}, HttpPeer::IgnoreRange(bytes)}, 3},
        {"wrong range", "stale", {{}, {}, HttpPeer::Header("Content-Range", "bytes 0-9/200000")}, 4},
    };
    for (const auto& [name, left, twists, requests] : cases) {
        folder.Write("a", left);
        // The fingerprint records the full 200,000 bytes and no time stamp. The peer's replies
        // agree with it except in "changed", where a Last-Modified header appears.
        folder.Write("a.fp", R"(<finger_print time_stamp="" file_size="200000" />)");
        peer.ForgetRequests();
        peer.Next("/a", twists);
        Download();
        // Comparing inside EXPECT_TRUE keeps 200,000 bytes of noise out of a failure message.
        EXPECT_TRUE(ReadFile(path) == bytes) << name;
        EXPECT_FALSE(exists(path + ".fp")) << name;
        EXPECT_EQ(peer.Requests().size(), requests) << name;
    }
}

TEST_F(FileDownloaderThreaded, TellsNetworkFailuresFromOthersAndKeepsThePartialFile) {
    peer.Next("/a", {{}, HttpPeer::CutAfter(5000)});
    EXPECT_THAT([&] { Download(); }, ThrowsMessage<HttpError>("date transfer not completed"));
    // The 5,000 bytes that arrived stay on disk, while the fingerprint holds the full size of
    // 200,000; a later call needs both to continue.
    EXPECT_EQ(std::filesystem::file_size(path), 5000u);
    EXPECT_EQ(DownloadData::LoadFingerPrint(path).fileSize, 200'000);

    peer.Next("/a", {HttpPeer::Status(503)});
    EXPECT_THROW(Download(), HttpError);
    // The same 503 gives another exception type on the second request than on the first, so
    // callers that sort failures by type see the two differently.
    peer.Next("/a", {{}, HttpPeer::Status(503)});
    EXPECT_THAT([&] { Download(); }, ThrowsMessage<ArgumentError>(HasSubstr("Error downloading")));
    peer.Next("/a", {{}, HttpPeer::Header("Content-Type", "text/html; charset=utf-8")});
    EXPECT_THAT([&] { Download(); }, ThrowsMessage<ArgumentError>(HasSubstr("a web page was returned")));
    EXPECT_THAT([&] { FileDownloader().Download("gopher://a/b", path, false); },
                ThrowsMessage<ArgumentError>(HasSubstr("Could not parse the URL")));
}

TEST_F(DownloadManagerThreaded, PausesWithoutAnEventAndResumesWhereItStopped) {
    ASSERT_TRUE(manager.StartTask(md5, false, false, true));
    // A task that is already running refuses a second start.
    EXPECT_FALSE(manager.StartTask(md5, false, false, true));
    // Waiting for the first bytes makes the pause fall after the transfer has begun, so there is
    // something to resume.
    ASSERT_TRUE(WaitUntil([&] { return Task().finishedSize > 0; }));
    ASSERT_TRUE(manager.PauseTask(md5));

    // Started again at once, most likely before the worker has noticed the pause.
    ASSERT_TRUE(manager.StartTask(md5, false, false, false));
    // Had the pause raised an event, this wait could end early and the check for Finished would
    // fail.
    ASSERT_TRUE(WaitUntil([&] { return ends > 0; }));
    EXPECT_EQ(Task().status, DownloadTaskStatus::Finished);
    EXPECT_EQ(Task().finishedSize, 200'000);
    EXPECT_TRUE(ReadFile(folder / md5) == bytes);
    // A Range header on the last request shows that the download went on from the bytes it had.
    EXPECT_NE(peer.Requests().back().Header("Range"), "");
    EXPECT_FALSE(manager.StartTask(md5, false, false, false));
}

TEST_F(DownloadManagerThreaded, TrustsAFileFromBeforeOnlyAfterCheckingIt) {
    const std::string other = Md5Hex("present");
    // This file matches the digest it is named after, so its task ends without a request, and
    // still raises its event. The peer does not even serve "/other".
    folder.Write(other, "present");
    folder.Write(md5, "damaged");
    manager.AddTask(other, peer.Url("/other"));
    manager.StartTask(other, false, false, false);
    manager.StartTask(md5, false, false, false);
    ASSERT_TRUE(WaitUntil([&] { return ends == 2; }));
    EXPECT_TRUE(peer.Requests("/other").empty());
    EXPECT_EQ(Task().status, DownloadTaskStatus::Finished);
    // Three characters of the digest are replaced by "../", so the key keeps its length of 32 and
    // must be refused for its characters.
    EXPECT_THROW(manager.AddTask("../" + md5.substr(3), peer.Url("/a")), ArgumentError);
}

TEST_F(DownloadManagerThreaded, KeepsAQuietTaskOffCarrierDataAndStopsInAStall) {
    NetworkManager::IsCarrierDataNetwork = true;
    manager.StartTask(md5, true, false, false);
    ASSERT_TRUE(WaitUntil([&] { return Task().status == DownloadTaskStatus::Paused; }));
    // The quiet task went back to Paused before it sent anything.
    EXPECT_TRUE(peer.Requests().empty());

    // The network is still marked as carrier data, but the second start is not quiet and so goes
    // ahead.
    peer.Always(HttpPeer::StallAfter(100));
    manager.StartTask(md5, false, false, false);
    // The transfer now hangs after 100 bytes and the test ends, so the manager's destructor has to
    // stop a download that is waiting for more.
    ASSERT_TRUE(WaitUntil([&] { return Task().finishedSize == 100; }));
    EXPECT_EQ(ends, 0);
}
