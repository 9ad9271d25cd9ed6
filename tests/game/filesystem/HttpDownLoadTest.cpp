/*
 * Tests one resumable download and the pool that runs several. Nothing blocks: a download is
 * begun, then SyncSchedule is called until it is idle, and the outcome is read from its fields,
 * its byte counts and the `.mdc` and `.resume` files beside the target. The peer supplies the
 * faults and records what was asked for. Time comes from a variable of the fixture, so timeouts
 * are reached by adding to it instead of waiting.
 */
#include "base/crypto/Hash.h"
#include "base/http/Url.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "game/filesystem/RemoteBackups.h"
#include "game/filesystem/download/BatchHttpDownLoad.h"
#include "support/HttpPeer.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>

using namespace Game;
using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// A file of this size is resumed after a break; one that is a byte smaller starts again from
// nothing.
constexpr std::int64_t kLarge = HttpDownLoad::RESUME_MIN_FILE_SIZE;

class HttpDownLoadThreaded : public testing::Test {
protected:
    // The job's last value, 7, shows up again as `build=7` in the query of a request that follows
    // a digest error.
    DownloadJob Offer(const std::string& name, const std::string& bytes) {
        peer.Serve("/" + name, bytes);
        return {peer.Url("/" + name), folder / ("Temp/" + name), std::ssize(bytes), ToUpper(Md5Hex(bytes)),
                7};
    }

    template <class Condition>
    void StepUntil(Condition condition) {
        // Each check first moves the download on, so the condition sees the state after the latest
        // step.
        ASSERT_TRUE(WaitUntil([&] {
            download.SyncSchedule();
            return condition();
        }));
    }

    void Run(const DownloadJob& job) {
        // Forgetting earlier requests first makes Asked speak of this job alone.
        peer.ForgetRequests();
        download.SyncBegin(job);
        StepUntil([&] { return download.Idle; });
    }

    /// The range and the query of each request.
    std::vector<std::string> Asked() const {
        // A plain request gives an empty string, a resumed one something like "bytes=1000-", and
        // one after a digest error "build=7".
        std::vector<std::string> asked;
        for (const auto& request : peer.Requests())
            asked.push_back(request.Header("Range") + request.query);
        return asked;
    }

    const std::string large = Noise(kLarge);
    const TempFolder folder;
    HttpPeer peer;
    // The download reads this through its clock function, so for the download time stands still
    // unless a test adds to it.
    double now = 0;
    HttpDownLoad download{[this] { return now; }};
};

} // namespace

TEST_F(HttpDownLoadThreaded, RecoversFromAFaultyServerAndAccountsForWhatItFetchesTwice) {
    const auto cut = HttpPeer::CutAfter(1000);
    const struct {
        const char* name;
        std::int64_t size;
        std::vector<HttpPeer::Twist> twists;
        // One entry for each request in order. In "resumed" two cuts of 1,000 bytes each lead to
        // ranges from 1,000 and then 2,000. In "wrong range costs no retry" there are four
        // requests, one more than a server that keeps failing gets.
        std::vector<std::string> asked;
        // Bytes that were received, thrown away and fetched again. "range ignored" loses the first
        // 1,000 because the whole file is sent once more, and "corrupt" loses the full size. An
        // error page or a body longer than the file is not counted, so those two lose nothing.
        std::int64_t lost;
    } cases[] = {
        {"empty", 0, {}, {""}, 0},
        {"resumed", kLarge, {cut, cut}, {"", "bytes=1000-", "bytes=2000-"}, 0},
        {"too small to resume", kLarge - 1, {cut}, {"", ""}, 1000},
        {"range ignored", kLarge, {cut, HttpPeer::IgnoreRange(large)}, {"", "bytes=1000-"}, 1000},
        {"wrong range costs no retry",
         kLarge,
         {HttpPeer::Status(503), cut, HttpPeer::Header("Content-Range", "bytes 0-9/1048576")},
         {"", "", "bytes=1000-", ""},
         1000},
        {"range refused", kLarge, {cut, HttpPeer::Status(416, "no")}, {"", "bytes=1000-", ""}, 1000},
        {"error page", kLarge, {cut, HttpPeer::Status(500, "oops")}, {"", "bytes=1000-", "bytes=1000-"}, 0},
        {"too long", 10, {HttpPeer::Status(200, "01234567890")}, {"", ""}, 0},
        {"corrupt", kLarge, {HttpPeer::Corrupt()}, {"", "build=7"}, kLarge},
    };
    for (const auto& [name, size, twists, asked, lost] : cases) {
        SCOPED_TRACE(name);
        const DownloadJob job = Offer(name, large.substr(0, size));
        peer.Next(std::string("/") + name, twists);
        Run(job);
        ASSERT_TRUE(download.done) << download.error;
        EXPECT_TRUE(ReadFile(job.filePath) == large.substr(0, size));
        // After success the digest is stored beside the file and the `.resume` note is gone.
        EXPECT_EQ(ReadFile(job.filePath + ".mdc"), job.targetMd5);
        EXPECT_FALSE(std::filesystem::exists(job.filePath + ".resume"));
        EXPECT_EQ(Asked(), asked);
        EXPECT_EQ(download.ConsumeTotalBytesAdjustment(), lost);
        // Received and needed bytes grow by the same loss, so progress still ends at exactly one:
        // a cut of 1,000 bytes adds 1,000 to both.
        EXPECT_EQ(download.GetReceivedBytes(), size + lost);
        EXPECT_EQ(download.GetNeedDownloadBytes(), size + lost);
    }
}

TEST_F(HttpDownLoadThreaded, GivesUpOnAHopelessServerAfterABoundedNumberOfRequests) {
    const DownloadJob job = Offer("a", large);
    // Each row holds a fault for every reply, the start of the error and the number of requests
    // before giving up. A digest error allows one repeat, the others two. The 206 reply has no
    // Content-Range, hence the gap in its message.
    const std::tuple<HttpPeer::Twist, std::string, std::size_t> cases[] = {
        {HttpPeer::Status(503), "Remote request failed: " + job.url + " -> ", 3},
        {HttpPeer::Status(404, "gone"), "Unexpected HTTP response: 404 -> " + job.url, 3},
        {HttpPeer::Corrupt(), "Download MD5 error: " + job.filePath, 2},
        {HttpPeer::Status(206, "x"), "Invalid Content-Range:  -> " + job.url, 3},
    };
    for (const auto& [twist, error, requests] : cases) {
        peer.Always(twist);
        Run(job);
        EXPECT_THAT(download.error, StartsWith(error));
        EXPECT_EQ(Asked().size(), requests) << error;
    }

    // Each short body is resumed, and each range is then refused.
    peer.Always({});
    peer.Serve("/a", "short");
    Run(job);
    EXPECT_THAT(download.error, StartsWith("Remote file size mismatch: "));
    EXPECT_EQ(Asked().size(), 7u);
}

TEST_F(HttpDownLoadThreaded, FallsBackFromADeadPrimaryAndACorruptBackup) {
    HttpPeer corrupt;
    // "jello" is as long as "hello", so only the digest gives it away.
    corrupt.Serve("/a", "jello");
    DownloadJob job = Offer("a", "hello");
    job.url = HttpPeer::DeadUrl("/a");
    // Entries that are no web address and peers that do not answer are passed over until one
    // serves the right bytes.
    RemoteBackups::Set(
        {"elsewhere", "x", HttpPeer::DeadUrl(), corrupt.Url(), HttpPeer::DeadUrl(), peer.Url()});
    Run(job);
    EXPECT_TRUE(download.done) << download.error;
    EXPECT_EQ(corrupt.Requests().size(), 1u);
    // The good backup is asked once, and with the build number in the query because a digest error
    // came before.
    EXPECT_THAT(Asked(), ElementsAre("build=7"));
}

TEST_F(HttpDownLoadThreaded, AbandonsARequestFiveSecondsAfterItsLastByte) {
    peer.Always(HttpPeer::StallAfter(100));
    download.SyncBegin(Offer("a", large));
    for (const int attempt : {1, 2, 3}) {
        // Every attempt adds 100 bytes to what the one before left, so the file grows to 100, 200
        // and 300.
        StepUntil([&] { return download.fileLength == attempt * 100; });
        // At 4.5 seconds of silence the request still stands; the half second added below makes
        // five and ends it. Bytes of the next attempt start the count anew.
        now += 4.5;
        download.SyncSchedule();
        EXPECT_FALSE(download.Idle);
        EXPECT_EQ(std::ssize(Asked()), attempt);
        now += 0.5;
        download.SyncSchedule();
    }
    EXPECT_EQ(download.error, "No progress timeout: " + peer.Url("/a"));
    // The 300 bytes remain a valid start for a later run, even though this one gave up.
    EXPECT_EQ(HttpDownLoad::GetValidResumeLength(folder / "Temp/a", kLarge, Md5Hex(large)), 300);
}

TEST_F(HttpDownLoadThreaded, KeepsWhatAnEarlierRunLeftOnlyIfItBelongsToTheFile) {
    const DownloadJob job = Offer("a", large);
    // The `.resume` note is size|digest of the file that the partial bytes belong to.
    const std::string belongs = Format("{0}|{1}", kLarge, Md5Hex(large));
    // A complete file that matches needs no request, and 500 matching bytes are continued from
    // 500. Full length with other content, a third field, another size or another digest each lead
    // to a fetch from the start.
    const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
        {large, belongs, {}},
        {Noise(kLarge, 2), belongs, {""}},
        {large.substr(0, 500), belongs, {"bytes=500-"}},
        {large.substr(0, 500), belongs + "|", {""}},
        {large.substr(0, 500), "1" + belongs, {""}},
        {large.substr(0, 500), Format("{0}|{1}", kLarge, Md5Hex("")), {""}},
    };
    for (const auto& [left, resume, asked] : cases) {
        folder.Write("Temp/a", left);
        folder.Write("Temp/a.resume", resume);
        Run(job);
        EXPECT_EQ(Asked(), asked) << resume;
        EXPECT_TRUE(download.done && ReadFile(job.filePath) == large) << resume;
    }
}

TEST_F(HttpDownLoadThreaded, ReportsADiskThatTakesNoMore) {
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{100'000, before.rlim_max};
    // Writing beyond the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error that the download can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    Run(Offer("a", large));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    // Keeping the hard limit unchanged above is what allows raising it again.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_THAT(download.error, StartsWith("Write download stream failed: "));

    // The run before left a file at "Temp/a", so the folder that "Temp/a/b" needs cannot be made.
    Run(Offer("a/b", "under a file"));
    EXPECT_THAT(download.error, StartsWith("Create download directory failed: "));
}

TEST_F(HttpDownLoadThreaded, CopiesALocalSource) {
    // The digest given here matches nothing, and the copy still succeeds: a local source is not
    // checked against it.
    Run({FileUrl(folder.Write("package/a", large)), folder / "Temp/a", kLarge, "unchecked"});
    EXPECT_TRUE(download.done && ReadFile(folder / "Temp/a") == large) << download.error;

    Run({FileUrl(folder / "missing"), folder / "Temp/b", 1, ""});
    EXPECT_THAT(download.error, StartsWith("Web request from FileSystem failed: "));
}

TEST_F(HttpDownLoadThreaded, PoolKeepsToItsWidthAndCountsEveryByte) {
    BatchHttpDownLoad::SetMaxWorkCount(3);
    BatchHttpDownLoad pool;
    // Job 4 breaks off after 300 bytes. At 1,000 bytes it is too small to resume, so those 300 are
    // fetched twice and the total becomes 10,300.
    peer.Next("/4", {HttpPeer::CutAfter(300)});
    float progress = 0;
    DownloadJob whole{.url = "", .filePath = "", .targetMd5 = "", .totalBytes = 10'000, .totalCount = 10};
    whole.progressCallback = [&](auto, auto, float total, auto...) { progress = total; };
    int added = 0, finished = 0;
    std::int64_t completed = 0;
    ASSERT_TRUE(WaitUntil([&] {
        // `added` lives outside the condition, so each check goes on filling the pool where the
        // last one stopped for want of a free worker.
        for (; added < 10 && pool.CanDoMoreWork(); ++added)
            pool.AddWork(Offer(std::to_string(added), Noise(1000, added + 1)));
        EXPECT_LE(pool.GetBusyWorkerCount(), 3);
        pool.Schedule();
        // The total takes in the lost bytes before progress is worked out; otherwise received
        // bytes could exceed it.
        whole.totalBytes += pool.ConsumeTotalBytesAdjustment();
        // Frees the finished workers for new jobs, raises `finished` by their number and returns
        // their bytes.
        completed += pool.TryReuse(finished);
        pool.UpdateProgress(completed, finished + 1, whole);
        return added == 10 && pool.AllWorkDone();
    }));
    EXPECT_EQ(finished, 10);
    EXPECT_EQ(completed, 10'300);
    EXPECT_EQ(whole.totalBytes, 10'300);
    EXPECT_EQ(progress, 1);

    pool.AddWork({HttpPeer::DeadUrl("/a"), folder / "Temp/a", 1, "X"});
    ASSERT_TRUE(WaitUntil([&] {
        pool.Schedule();
        return !pool.GetFirstError().empty();
    }));
    // A failed job does not count as done, so a loop that waited for AllWorkDone alone, without
    // looking at the error, would not end.
    EXPECT_FALSE(pool.AllWorkDone());
}
