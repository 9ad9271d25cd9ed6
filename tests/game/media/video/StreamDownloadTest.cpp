/*
 * Runs the download manager against an HTTP test peer that can alter its answers, and checks
 * retries, cool-downs, give-ups and the disk cache. A test compares what the peer was asked for,
 * what the chunk callback received and what the cache folder holds. The routines advance only as
 * the tests step frames, and waits are measured on that stepped clock. Some of the manager's state
 * belongs to the process, so the fixture resets it around each test.
 */
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/host/Application.h"
#include "game/core/CoroutineProxy.h"
#include "game/media/video/VireoLogConfig.h"
#include "game/media/video/stream/StreamDownloadManager.h"
#include "support/HttpPeer.h"
#include "support/engine/EngineTest.h"

#include <set>

using namespace Game;
using Testing::HttpPeer;

namespace {

constexpr int kChunk = 1000;

class StreamDownload : public Testing::EngineTest {
protected:
    StreamDownload() {
        StreamDownloadManager::ResetProcessState();
        // Without random jitter the waits have exact lengths, which the timing tests add up.
        StreamDownloadManager::jitter = [] { return 0; };
        m_peer.Serve("/v.mp4", m_file);
        VireoLogConfig::SetEnableVideoDecoderLog(true);
    }
    // The manager is destroyed first because its callback writes to m_delivered, a member that is
    // torn down before m_manager. The two frames let routines that are still running wind down
    // before the process state is reset.
    ~StreamDownload() override {
        if (m_manager)
            m_manager->Destroy();
        Step(2);
        VireoLogConfig::DisableAll();
        StreamDownloadManager::ResetProcessState();
    }

    // Replaces the current manager, as a new play would. m_delivered is not cleared, so it still
    // holds what an earlier manager delivered.
    std::shared_ptr<StreamDownloadManager> NewManager() {
        m_manager = std::make_shared<StreamDownloadManager>();
        m_manager->SetOnChunkDownloaded(
            [this](int chunk, const StreamDownloadManager::Bytes& data, int length) {
                ASSERT_EQ(static_cast<int>(data->size()), length);
                m_delivered[chunk] = *data;
            });
        return m_manager;
    }

    /// Runs a routine of the manager on the shared host to its end, with `seconds` of clock each frame. The
    /// clock stands still while a request is on its way, so that waits are measured without the network's
    /// time.
    void Await(Routine routine, double seconds = 0.02) {
        const RoutineHandle handle = CoroutineProxy::Instance()->StartRoutine(std::move(routine));
        // A failed ASSERT here leaves only Await; the calling test goes on.
        ASSERT_TRUE(Testing::WaitUntil([&] {
            Step(1, StreamDownloadManager::RequestsInFlight() > 0 ? 0.0 : seconds);
            return !handle.IsRunning();
        }));
    }

    // Init comes first because it finds the file's size, from which the chunk count follows; the
    // probe then looks for those chunks on disk. A second call in one test acts as a second play
    // of the same address.
    void Ready() {
        Await(NewManager()->Init(m_peer.Url("/v.mp4"), kChunk));
        Await(m_manager->ProbeCachedChunks());
    }

    // Leaves out requests other than GET, so the one that asks for the size does not count as a
    // chunk request.
    std::vector<std::string> Ranges() const {
        std::vector<std::string> ranges;
        for (const auto& request : m_peer.Requests("/v.mp4")) {
            if (request.method == "GET")
                ranges.push_back(request.Header("Range"));
        }
        return ranges;
    }

    int CachedChunkCount() const {
        int count = 0;
        for (int index = 0; index < m_manager->ChunkCount(); ++index)
            count += std::filesystem::exists(m_manager->CacheDir() / Format("c{0}.bin", index));
        return count;
    }

    // Joins the chunks in index order, so the result equals the served file when each chunk is
    // complete. ReadFile throws on a file that is not there, so wait for CachedChunkCount first.
    std::string CacheFiles() const {
        std::string joined;
        for (int index = 0; index < m_manager->ChunkCount(); ++index)
            joined += ReadFile(m_manager->CacheDir() / Format("c{0}.bin", index));
        return joined;
    }

    // With chunks of 1000 bytes this gives four full chunks and a last one of 500.
    std::string m_file = Testing::Noise(4500);
    HttpPeer m_peer;
    std::shared_ptr<StreamDownloadManager> m_manager;
    std::map<int, std::string> m_delivered;
};

TEST_F(StreamDownload, FetchesEachChunkOnceAndCachesThemWhole) {
    Ready();
    EXPECT_EQ(m_manager->TotalSize(), 4500);
    EXPECT_EQ(m_manager->ChunkCount(), 5);
    EXPECT_EQ(m_manager->GetExpectedChunkSize(4), 500);
    Await(m_manager->DownloadInitialData(kChunk));
    m_manager->StartBackgroundDownload();
    m_manager->UpdateReadPosition(4000);
    ASSERT_TRUE(StepUntil([&] { return m_manager->IsFullyDownloaded(); }));
    EXPECT_THAT(Ranges(), testing::UnorderedElementsAre("bytes=0-999", "bytes=1000-1999", "bytes=2000-2999",
                                                        "bytes=3000-3999", "bytes=4000-4499"));
    // The files are awaited separately, as a finished download does not mean that they are written
    // yet.
    ASSERT_TRUE(StepUntil([&] { return CachedChunkCount() == 5; }));
    EXPECT_EQ(CacheFiles(), m_file);

    m_peer.ForgetRequests();
    Ready();
    EXPECT_TRUE(m_manager->LoadedFromCache());
    Await(m_manager->PriorityDownload(0, 4500));
    EXPECT_EQ(m_delivered.size(), 5u);
    EXPECT_TRUE(Ranges().empty()) << "the second play asks only for the size";
}

TEST_F(StreamDownload, StartsTheBackgroundDownloadAgainFromTheChunkReadWhenTheReadingMovesBack) {
    m_file = Testing::Noise(10 * kChunk);
    m_peer.Serve("/v.mp4", m_file);
    Ready();
    std::set<int> held;
    m_manager->SetOnChunkDownloaded(
        [&](int chunk, const StreamDownloadManager::Bytes&, int) { held.insert(chunk); });
    // The manager asks this query what the reader still holds, so a chunk it has fetched before
    // can become wanted again.
    m_manager->SetHeldQuery([&](int chunk) { return held.contains(chunk); });
    Await(m_manager->DownloadInitialData(kChunk));
    m_manager->StartBackgroundDownload();
    m_manager->UpdateReadPosition(9 * kChunk);
    ASSERT_TRUE(StepUntil([&] { return m_manager->IsFullyDownloaded(); }));
    // Waits for the background download to report its end, so that the requests counted below can
    // only come from its being started again.
    ASSERT_TRUE(StepUntil([&] { return m_log.Contains("全部下载完成"); }));

    // The reader of the chunks has dropped all of them but the ninth, and its reading goes back.
    held = {8};
    m_peer.ForgetRequests();
    // Byte 2010 lies in chunk 2, so the requests run from chunk 2 to chunk 7.
    m_manager->UpdateReadPosition(2 * kChunk + 10);
    ASSERT_TRUE(StepUntil([&] { return Ranges().size() == 6; }));
    // The extra frames give surplus requests time to appear; without them the exact list could
    // match too early.
    Step(50);
    EXPECT_THAT(Ranges(),
                testing::UnorderedElementsAre("bytes=2000-2999", "bytes=3000-3999", "bytes=4000-4999",
                                              "bytes=5000-5999", "bytes=6000-6999", "bytes=7000-7999"))
        << "from the chunk read to five beyond it, and not the one still held";

    // A request for an earlier chunk takes the background download back with it.
    m_peer.ForgetRequests();
    // One byte at offset 0 asks for chunk 0 alone. The background download then adds only chunk 1,
    // since chunks 2 to 5 were fetched again above and are held.
    Await(m_manager->PriorityDownload(0, 1));
    ASSERT_TRUE(StepUntil([&] { return Ranges().size() == 2; }));
    Step(50);
    EXPECT_THAT(Ranges(), testing::UnorderedElementsAre("bytes=0-999", "bytes=1000-1999"));
}

TEST_F(StreamDownload, SurvivesWrongAnswersWithRetriesAndCachesNothingWrong) {
    Ready();
    // Each entry alters one request in turn: a range of another chunk, a body cut at 400 of 1000
    // bytes, a range that starts off the chunk's boundary, and a 503. The fifth request gets the
    // true answer, hence five ranges below.
    m_peer.Next("/v.mp4", {HttpPeer::Header("Content-Range", "bytes 1000-1999/4500"), HttpPeer::CutAfter(400),
                           HttpPeer::Header("Content-Range", "bytes 500-1499/4500"), HttpPeer::Status(503)});
    Await(m_manager->PriorityDownload(0, 1), 0.5);
    EXPECT_EQ(m_delivered.at(0), m_file.substr(0, kChunk));
    EXPECT_EQ(Ranges().size(), 5u);
    ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(m_manager->CacheDir() / "c0.bin"); }));
    EXPECT_EQ(ReadFile(m_manager->CacheDir() / "c0.bin"), m_file.substr(0, kChunk));
}

TEST_F(StreamDownload, GivesAChunkUpAfterThreeFatalAnswers) {
    Ready();
    // Only three answers are altered, so a fourth request would succeed and deliver the chunk.
    // That chunk 0 never arrives shows that the manager stopped asking.
    m_peer.Next("/v.mp4", {HttpPeer::Status(404), HttpPeer::Status(404), HttpPeer::Status(404)});
    const double start = Time::Real();
    Await(m_manager->PriorityDownload(0, 1), 0.05);
    EXPECT_TRUE(m_manager->IsChunkAbandoned(0));
    EXPECT_FALSE(m_delivered.contains(0));
    EXPECT_NEAR(Time::Real() - start, 6, 0.6) << "waits of 2 and 4 seconds";
    EXPECT_TRUE(m_log.Contains("chunk 0 重试耗尽，加入放弃集合"));
}

// The file on the server is no longer the one of the start: no retry would bring it.
TEST_F(StreamDownload, GivesAChunkUpAtOnceWhenAnAnswerNamesAnotherSizeOfTheFile) {
    const std::string failure = "the file changed on the server: it has 9999 bytes, not 4500 as at the start";
    // The three places where an answer can reveal the file's full size: the total in a 206's
    // Content-Range, the total in a 416's, and the length of a whole body sent with 200.
    const std::vector<std::pair<std::string, HttpPeer::Twist>> answers = {
        {"a 206", HttpPeer::Header("Content-Range", "bytes 0-999/9999")},
        {"a 416",
         [](const HttpPeer::Request&, HttpPeer::Reply& reply) {
             reply = {.status = 416, .headers = {{"Content-Range", "bytes */9999"}}};
         }},
        {"a 200", HttpPeer::IgnoreRange(Testing::Noise(9999))},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        // A new manager for each answer, so that chunk 0 does not start out abandoned from the
        // round before. The log and the requests are cleared after it, leaving only those of the
        // download.
        Ready();
        m_log.Clear();
        m_peer.ForgetRequests();
        m_peer.Next("/v.mp4", {answer});
        Await(m_manager->PriorityDownload(0, 1), 0.05);
        EXPECT_TRUE(m_manager->IsChunkAbandoned(0));
        EXPECT_EQ(Ranges().size(), 1u) << "no retry";
        EXPECT_TRUE(m_log.Contains(failure)) << m_log.Text();
        EXPECT_EQ(m_manager->TakeGiveUpNotice(0), failure);
        EXPECT_EQ(m_manager->TakeGiveUpNotice(0), std::nullopt) << "once";
        EXPECT_FALSE(m_delivered.contains(0));
    }
}

TEST_F(StreamDownload, CoolsDownTogetherAfterThreeFailuresInARow) {
    Ready();
    // Nine failures cause nine waits and the tenth request succeeds. The waits come to 45 seconds,
    // plus 0.08 * 21 = 1.68 of stagger, so about 46.7. Unlike a 404, a 503 does not use up the
    // chunk's three tries.
    m_peer.Next("/v.mp4", std::vector<HttpPeer::Twist>(9, HttpPeer::Status(503)));
    const double start = Time::Real();
    Await(m_manager->PriorityDownload(0, 1), 0.05);
    EXPECT_EQ(m_delivered.at(0), m_file.substr(0, kChunk));
    // 2 and 4 seconds of retry, then cool-downs of 3, 3, 3, 6, 6, 6 and 12 seconds, each wait staggered by
    // 80 ms more than the one before.
    EXPECT_NEAR(Time::Real() - start, 2 + 4 + 3 + 3 + 3 + 6 + 6 + 6 + 12 + 0.08 * (1 + 2 + 3 + 4 + 5 + 6),
                0.6);
    EXPECT_TRUE(m_log.Contains("CDN 恢复正常, 连续失败 9 次后成功 (chunk 0)"));
}

TEST_F(StreamDownload, SlicesTheWholeFileOfAServerThatIgnoresRanges) {
    // Set before Ready, so the answers are altered from the first request on.
    m_peer.Always(HttpPeer::IgnoreRange(m_file));
    Ready();
    Await(m_manager->PriorityDownload(0, 4500));
    EXPECT_EQ(m_delivered.size(), 5u);
    EXPECT_EQ(m_delivered.at(4), m_file.substr(4000));
    EXPECT_LE(Ranges().size(), 2u) << "only the requests already under way when the first answer came";
}

TEST_F(StreamDownload, RefusesSizesItCannotStream) {
    // The total is 2^33 bytes, more than a 32-bit integer holds. Init must end normally and leave
    // the manager without chunks.
    m_peer.Always(HttpPeer::Header("Content-Range", "bytes 0-0/8589934592"));
    const auto manager = NewManager();
    Await(manager->Init(m_peer.Url("/v.mp4"), kChunk));
    EXPECT_TRUE(m_log.Contains("无法获取文件大小"));
    EXPECT_EQ(manager->ChunkCount(), 0);
}

TEST_F(StreamDownload, KeepsChunkSizesApartInTheCache) {
    Ready();
    const auto first = m_manager->CacheDir();
    // The chunk size is part of what the folder's name is hashed from; otherwise c1.bin could mean
    // bytes 1000-1999 to one play and 2000-3999 to another.
    Await(NewManager()->Init(m_peer.Url("/v.mp4"), 2000));
    EXPECT_NE(m_manager->CacheDir(), first);
    // The hash multiplies by 31 and adds each character, then prints in hexadecimal: (97 * 31 +
    // 98) * 31 + 99 = 96354, which is 17862.
    EXPECT_EQ(StreamDownloadManager::SimpleHash("abc"), "17862");
    EXPECT_EQ(StreamDownloadManager::SimpleHash(""), "0");
}

TEST_F(StreamDownload, NeverServesTheChunksOfAnotherVideoWhoseFolderHashesAlike) {
    // "Aa" and "BB" hash alike, so two files of one size at these addresses share a folder name.
    const std::string other = Testing::Noise(m_file.size(), 2);
    m_peer.Serve("/Aa.bin", m_file);
    m_peer.Serve("/BB.bin", other);
    const auto identity = [&](std::string_view path) {
        return Format("{0}|4500||{1}", m_peer.Url(path), kChunk);
    };
    // A precondition of the test: "Aa" gives 65 * 31 + 97 = 2112 and "BB" gives 66 * 31 + 66 =
    // 2112, and the rest of both identities is equal. If the hash changed, the plays would no
    // longer meet in one folder and the checks below would prove nothing.
    ASSERT_EQ(StreamDownloadManager::SimpleHash(identity("/Aa.bin")),
              StreamDownloadManager::SimpleHash(identity("/BB.bin")));
    struct Play {
        std::shared_ptr<StreamDownloadManager> manager = std::make_shared<StreamDownloadManager>();
        // Filled with a placeholder, so a chunk that is never delivered shows up as a difference.
        std::string delivered = std::string(4500, '?');
    };
    const auto play = [&](std::string_view path) {
        auto played = std::make_shared<Play>();
        // Captures a plain pointer because the Play owns the manager that holds this callback; a
        // shared pointer would keep both alive in a cycle.
        played->manager->SetOnChunkDownloaded([played = played.get()](int chunk, const auto& data, int) {
            played->delivered.replace(chunk * kChunk, data->size(), *data);
        });
        Await(played->manager->Init(m_peer.Url(path), kChunk));
        Await(played->manager->ProbeCachedChunks());
        Await(played->manager->PriorityDownload(0, 4500));
        return played;
    };
    const auto cached = [&](const std::shared_ptr<Play>& played, const std::string& file) {
        return StepUntil([&] {
            // A chunk file may not exist yet while the play is still writing, so a failed read
            // means "not yet" and the next frame tries again.
            try {
                std::string joined;
                for (int index = 0; index < 5; ++index)
                    joined += ReadFile(played->manager->CacheDir() / Format("c{0}.bin", index));
                return joined == file;
            } catch (const IoError&) {
                return false;
            }
        });
    };

    const auto first = play("/Aa.bin");
    ASSERT_TRUE(cached(first, m_file));
    const auto folder = first->manager->CacheDir();
    const auto meanwhile = play("/BB.bin");
    EXPECT_TRUE(meanwhile->delivered == other) << "the bytes of its own file";
    EXPECT_TRUE(meanwhile->manager->CacheDir().empty()) << "the folder is in use: uncached";
    EXPECT_TRUE(cached(first, m_file));
    // Destroying the first play gives the folder up; until then no other play can take it over.
    first->manager->Destroy();
    meanwhile->manager->Destroy();

    const auto second = play("/BB.bin");
    EXPECT_EQ(second->manager->CacheDir(), folder);
    EXPECT_EQ(second->manager->ProbedChunkCount(), 0) << "emptied, as it was another video's";
    EXPECT_TRUE(second->delivered == other);
    EXPECT_TRUE(cached(second, other));
    EXPECT_EQ(ReadFile(folder / ".identity"), identity("/BB.bin"));
    second->manager->Destroy();

    // A folder of an earlier build holds no identity.
    std::filesystem::remove(folder / ".identity");
    // The folder still holds the chunks of /BB.bin, so using them without an identity would hand
    // this play the wrong video.
    m_peer.ForgetRequests();
    const auto third = play("/Aa.bin");
    EXPECT_TRUE(third->delivered == m_file);
    EXPECT_EQ(m_peer.Requests("/Aa.bin").size(), 6u) << "the size and every chunk";
    third->manager->Destroy();
}

TEST_F(StreamDownload, DeliversNothingAfterDestroyDuringARetryWait) {
    Ready();
    m_peer.Next("/v.mp4", {HttpPeer::Status(503)});
    // Started by hand, since Await would run the download through its retry to the end. The
    // failure's log line marks the moment when it is waiting to retry.
    const RoutineHandle download =
        CoroutineProxy::Instance()->StartRoutine(m_manager->PriorityDownload(0, 1));
    ASSERT_TRUE(StepUntil([&] { return m_log.Contains("下载失败"); }));
    m_manager->Destroy();
    Step(2);
    EXPECT_FALSE(download.IsRunning());
    EXPECT_TRUE(m_delivered.empty());
}

TEST_F(StreamDownload, ClearsOnlyAFolderInsideTheDataFolder) {
    Ready();
    Await(m_manager->PriorityDownload(0, 4500));
    ASSERT_TRUE(StepUntil([&] { return CachedChunkCount() == 5; }));
    // Stands for a folder that the user owns: a base path set outside the data folder must not
    // make clearing delete from it.
    const Testing::TempFolder outside;
    outside.Write("keep/c0.bin", "x");
    StreamDownloadManager::SetCacheBasePath(outside.Path().string());
    StreamDownloadManager::ClearAllCache(0);
    EXPECT_TRUE(std::filesystem::exists(outside / "keep/c0.bin"));

    StreamDownloadManager::SetCacheBasePath("");
    // With 4500, the size of what is cached, the video's folder stays; with -1 the whole cache
    // folder goes, but not the data folder around it.
    StreamDownloadManager::ClearAllCache(4500);
    EXPECT_TRUE(std::filesystem::exists(m_manager->CacheDir()));
    StreamDownloadManager::ClearAllCache(-1);
    EXPECT_FALSE(std::filesystem::exists(StreamDownloadManager::CacheBasePath()));
    EXPECT_TRUE(std::filesystem::exists(Application::DataFolder()));
}

} // namespace
