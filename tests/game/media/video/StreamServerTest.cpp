#include "base/io/Files.h"
#include "base/text/Format.h"
#include "game/media/video/VireoLogConfig.h"
#include "game/media/video/VireoVideo3DRenderer.h"
#include "game/media/video/stream/StreamDownloadManager.h"
#include "support/HttpPeer.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"
#include "support/game/Videos.h"

#include <set>

using namespace Game;
using Testing::HttpPeer;

namespace {

constexpr int kChunk = 16384;
constexpr char kStuck[] = "流式播放卡住";

const std::string& Clip() {
    // Far more chunks than the open reads.
    static const std::string file =
        Testing::MakeVideo({.kind = Testing::VideoKind::H264InMp4, .frames = 150, .bitRate = 800'000});
    return file;
}

using Switch = std::shared_ptr<std::atomic<bool>>;

/// A file that the server replaces with `second` once the switch is set, under the ETag "v1", then "v2",
/// and a date of its own for each. It honours If-Range, sending the whole file as it is when the condition
/// names another version, unless told to ignore it.
HttpPeer::Twist Replaced(Switch replaced, std::string second, bool honoursIfRange) {
    return [=](const HttpPeer::Request& request, HttpPeer::Reply& reply) {
        const bool changed = *replaced;
        const std::string& file = changed ? second : Clip();
        const std::string etag = changed ? "\"v2\"" : "\"v1\"";
        const std::string date = changed ? "Tue, 02 Jun 2026 10:00:00 GMT" : "Mon, 01 Jun 2026 10:00:00 GMT";
        const std::string condition = request.Header("If-Range");
        if (honoursIfRange && !condition.empty() && condition != etag && condition != date)
            reply = {.body = file};
        else
            HttpPeer::AsFile(file)(request, reply);
        reply.headers["ETag"] = etag;
        reply.headers["Last-Modified"] = date;
    };
}

HttpPeer::Twist AlsoHeaders(HttpPeer::Twist twist, std::map<std::string, std::string> headers) {
    return [=](const HttpPeer::Request& request, HttpPeer::Reply& reply) {
        if (twist)
            twist(request, reply);
        reply.headers.insert(headers.begin(), headers.end());
    };
}

// As a server does whose size comes from another source than its file.
HttpPeer::Twist HeadSays(std::size_t size) {
    return [=](const HttpPeer::Request& request, HttpPeer::Reply& reply) {
        if (request.method != "HEAD")
            return;
        reply.declaresLength = false;
        reply.headers["Content-Length"] = std::to_string(size);
    };
}

HttpPeer::Twist LastRangeRefused() {
    const std::string last = Format("bytes={0}-", (Clip().size() - 1) / kChunk * kChunk);
    return [=](const HttpPeer::Request& request, HttpPeer::Reply& reply) {
        if (request.Header("Range").starts_with(last))
            reply = {.status = 416, .headers = {{"Content-Range", Format("bytes */{0}", Clip().size())}}};
    };
}

/// Each range's first answer breaks off halfway through its body and the connection closes; the retry gets it
/// whole.
HttpPeer::Twist HalfBodyFirst() {
    const auto cut = std::make_shared<std::set<std::string>>();
    return [=](const HttpPeer::Request& request, HttpPeer::Reply& reply) {
        const std::string range = request.Header("Range");
        if (request.method == "GET" && !range.empty() && range != "bytes=0-0" &&
            cut->insert(request.path + range).second)
            reply.sentBytes = reply.body.size() / 2;
    };
}

class StreamServer : public Testing::RenderTest {
protected:
    StreamServer() {
        StreamDownloadManager::ResetProcessState();
        StreamDownloadManager::jitter = [] { return 0; };
        const auto folder = Testing::SourcePath("sample/package/Shaders/VireoVideo");
        const auto include = [&](std::string_view name) { return ReadFile(folder / name); };
        m_shader =
            Asset::Create<Shader>(ShaderSource::Parse(ReadFile(folder / "YUV420P_3D.shader"), include));
        AddPixelCamera();
        VireoLogConfig::SetEnableVideoDecoderLog(true);
    }
    ~StreamServer() override {
        VireoLogConfig::DisableAll();
        StreamDownloadManager::ResetProcessState();
    }

    static Handle<VireoVideo3DRenderer> AddPlayer() {
        const auto square = AddSquare({32, 32, 0}, 64, Testing::kWhite);
        const auto player = square->Owner().AddComponent<VireoVideo3DRenderer>();
        player->SetStreamChunkSizes(kChunk, 2 * kChunk);
        return player;
    }

    int StuckLines() const {
        int count = 0;
        for (const std::string& line : m_log.Lines())
            count += line.find(kStuck) != std::string::npos;
        return count;
    }

    /// Every chunk in the video's cache folder is the first version's.
    void ExpectOnlyTheFirstVersionCached(const StreamDownloadManager& manager) {
        ASSERT_FALSE(manager.CacheDir().empty());
        Step(5);
        int cached = 0;
        for (int index = 0; index < manager.ChunkCount(); ++index) {
            const auto path = manager.CacheDir() / Format("c{0}.bin", index);
            if (std::filesystem::exists(path)) {
                EXPECT_TRUE(ReadFile(path) == Clip().substr(std::size_t(index) * kChunk, kChunk)) << path;
                ++cached;
            }
        }
        EXPECT_GT(cached, 0);
    }

    Handle<Shader> m_shader;
    HttpPeer m_peer;
};

// One play of each server, in both modes: the frames it shows are the first version's, in order, a play that
// cannot go on says so once, whatever the retries do after, and one that holds for data says when it goes on.
TEST_F(StreamServer, NeverMixesTwoVersionsOfTheFileAndSaysOnceWhereAPlayIsStuck) {
    struct Row {
        std::string name;
        HttpPeer::Twist server;
        /// Set once the play is under way.
        Switch replaced = nullptr;
        /// Texts of the one error that a stuck play logs; none when the play completes.
        std::vector<std::string> stuck;
        /// The If-Range of every range request.
        std::string ifRange;
        /// The play holds for data, says so, and goes on.
        bool holds = false;
    };
    const std::string size = std::to_string(Clip().size());
    const std::string longer = Clip() + Testing::Noise(1000);
    const Switch replaced[2] = {std::make_shared<std::atomic<bool>>(), std::make_shared<std::atomic<bool>>()};
    const std::vector<Row> rows = {
        {"a new ETag",
         Replaced(replaced[0], Testing::Noise(Clip().size(), 3), true),
         replaced[0],
         {"the file changed on the server", "its version is \"v2\", not \"v1\""},
         "\"v1\""},
        // Each answer of the wrong size gives its chunk up at once.
        {"a new size, If-Range ignored",
         Replaced(replaced[1], longer, false),
         replaced[1],
         {"the file changed on the server", Format("it has {0} bytes, not {1}", longer.size(), size)},
         "\"v1\""},
        {"a 416 for the last range", LastRangeRefused(), nullptr, {"HTTP 416"}, ""},
        {"ranges and If-Range ignored",
         AlsoHeaders(HttpPeer::IgnoreRange(Clip()), {{"ETag", "\"v1\""}}),
         nullptr,
         {},
         "\"v1\""},
        {"a weak ETag",
         AlsoHeaders({}, {{"ETag", "W/\"v1\""}, {"Last-Modified", "Mon, 01 Jun 2026 10:00:00 GMT"}}),
         nullptr,
         {},
         "Mon, 01 Jun 2026 10:00:00 GMT"},
        {"half of each body, then the connection closes", HalfBodyFirst(), nullptr, {}, "", true},
    };
    for (const Row& row : rows) {
        for (const bool threaded : {false, true}) {
            SCOPED_TRACE(Format("{0}, {1}", row.name, threaded ? "threaded" : "in the frame"));
            StreamDownloadManager::ResetProcessState();
            m_log.Clear();
            if (row.replaced)
                *row.replaced = false;
            const std::string path = Format("/{0}{1}.mp4", &row - rows.data(), threaded ? "t" : "");
            m_peer.Serve(path, Clip());
            m_peer.Always(row.server);
            const auto player = AddPlayer();
            player->SetLooping(false);
            int completed = 0;
            player->OnPlayCompleted += [&] { ++completed; };
            std::vector<bool> buffering;
            player->OnBuffering += [&](bool waiting) { buffering.push_back(waiting); };
            const auto start = player->PlayStreamVideo(m_peer.Url(path), PlayAlphaType::None, threaded);
            ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
            ASSERT_EQ(start->result, 0);
            const auto manager = player->StreamManager();

            // Frames in their colours, one after the other from the first, until the play ends or has been
            // stuck for a while. The clock waits for the requests on their way.
            std::int64_t shown = player->PlayFrameIndex();
            double stuckSince = -1;
            std::size_t requestsWhenStuck = 0;
            EXPECT_TRUE(Testing::WaitUntil(
                [&] {
                    Step(1, StreamDownloadManager::RequestsInFlight() > 0 ? 0.0 : 0.04);
                    const std::int64_t frame = player->PlayFrameIndex();
                    if (frame != shown) {
                        EXPECT_EQ(frame, shown + 1);
                        const Testing::Rgb rgb = Testing::FrameColour(static_cast<int>(frame - 1));
                        EXPECT_THAT(Testing::Picture().At(32, 24),
                                    Testing::IsColor(Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f),
                                                     8 / 255.0f))
                            << "frame " << frame;
                        shown = frame;
                    }
                    if (row.replaced && shown >= 40)
                        *row.replaced = true;
                    if (stuckSince < 0 && StuckLines() > 0) {
                        stuckSince = Time::Real();
                        requestsWhenStuck = m_peer.Requests(path).size();
                    }
                    return completed > 0 || (stuckSince >= 0 && Time::Real() > stuckSince + 20);
                },
                120));
            if (row.stuck.empty()) {
                EXPECT_EQ(completed, 1);
                EXPECT_EQ(shown, 150);
                EXPECT_EQ(StuckLines(), 0) << m_log.Text();
            } else {
                EXPECT_EQ(completed, 0);
                EXPECT_LT(shown, 150);
                ASSERT_EQ(StuckLines(), 1) << m_log.Text();
                for (const std::string& line : m_log.Lines()) {
                    if (line.find(kStuck) == std::string::npos)
                        continue;
                    EXPECT_THAT(line, testing::StartsWith("[VireoVideoDecoderBase]"));
                    EXPECT_THAT(line, testing::HasSubstr(m_peer.Url(path)));
                    for (const std::string& text : row.stuck)
                        EXPECT_THAT(line, testing::HasSubstr(text));
                }
                EXPECT_GT(m_peer.Requests(path).size(), requestsWhenStuck) << "the retries go on";
            }
            // A hold ends once, after it began.
            for (std::size_t event = 0; event < buffering.size(); ++event) {
                if (!buffering[event]) {
                    EXPECT_TRUE(event > 0 && buffering[event - 1]) << "event " << event;
                }
            }
            if (row.holds) {
                EXPECT_THAT(buffering, testing::Contains(true));
                EXPECT_THAT(buffering, testing::Contains(false));
            }
            for (const std::string& line : m_log.Lines()) {
                if (line.find("bytes, not") != std::string::npos) {
                    EXPECT_THAT(line, testing::Not(testing::HasSubstr("#2/3"))) << "given up at once";
                }
            }
            ExpectOnlyTheFirstVersionCached(*manager);
            for (const HttpPeer::Request& request : m_peer.Requests(path)) {
                if (request.method == "GET" && request.Header("Range") != "bytes=0-0") {
                    EXPECT_EQ(request.Header("If-Range"), row.ifRange) << request.Header("Range");
                }
            }
            DestroyImmediate(player->Owner());
        }
    }
}

TEST_F(StreamServer, SaysOnceWhereASeekWaitsForAChunkGivenUp) {
    m_peer.Serve("/seek.mp4", Clip());
    const auto player = AddPlayer();
    const auto start = player->PlayStreamVideo(m_peer.Url("/seek.mp4"), PlayAlphaType::None, false);
    ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
    ASSERT_EQ(start->result, 0);
    const std::int64_t offset = player->Decoder()->EstimateByteOffsetForFrame(120);
    ASSERT_GT(offset, 10 * kChunk) << "beyond what the start fetched";
    const std::int64_t chunk = offset / kChunk;
    m_peer.Always([=](const HttpPeer::Request& request, HttpPeer::Reply& reply) {
        if (request.Header("Range").starts_with(Format("bytes={0}-", chunk * kChunk)))
            reply = {.status = 404};
    });
    player->StreamSeekToFrame(120);
    ASSERT_TRUE(StepUntil([&] { return StuckLines() > 0; }, 0.1));
    Step(300, 0.1);
    EXPECT_EQ(StuckLines(), 1) << m_log.Text();
    EXPECT_TRUE(m_log.Contains(Format("chunk {0} 已放弃", chunk))) << m_log.Text();
    EXPECT_TRUE(m_log.Contains("HTTP 404"));
}

// A size of the start that the answers contradict fails the chunk at once, without the retries and their
// cool-downs, and the start with it.
TEST_F(StreamServer, FailsAStartWhoseSizeTheAnswersContradictAtOnceNamingBothSizes) {
    m_peer.Serve("/lies.mp4", Clip());
    m_peer.Always(HeadSays(Clip().size() + 1000));
    const auto player = AddPlayer();
    const auto start = player->PlayStreamVideo(m_peer.Url("/lies.mp4"), PlayAlphaType::None, false);
    ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
    EXPECT_NE(start->result, 0);
    EXPECT_FALSE(m_log.Contains("fatal #2/3")) << "no retry";
    std::map<std::string, int> ranges;
    for (const HttpPeer::Request& request : m_peer.Requests("/lies.mp4"))
        ++ranges[request.Header("Range")];
    for (const auto& [range, count] : ranges)
        EXPECT_LE(count, 2) << range << ": by the first data and by the open's request, each once";
    EXPECT_TRUE(m_log.Contains(
        Format("it has {0} bytes, not {1} as at the start", Clip().size(), Clip().size() + 1000)))
        << m_log.Text();
    EXPECT_EQ(StuckLines(), 1) << m_log.Text();
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
