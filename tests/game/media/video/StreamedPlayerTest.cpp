#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/assets/TextAsset.h"
#include "game/media/video/VideoThreadOwner.h"
#include "game/media/video/VireoLogConfig.h"
#include "game/media/video/VireoSoftwareDecoder.h"
#include "game/media/video/VireoVideo3DRenderer.h"
#include "game/media/video/stream/StreamDownloadManager.h"
#include "support/HttpPeer.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"
#include "support/game/Videos.h"

extern "C" {
#include <libavutil/error.h>
}

using namespace Game;
using Testing::HttpPeer;
using Testing::VideoKind;

namespace {

constexpr int kChunk = 256;
constexpr float kTolerance = 8 / 255.0f;

Color ColourOf(std::int64_t frame) {
    const Testing::Rgb rgb = Testing::FrameColour(static_cast<int>(frame - 1));
    return Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f);
}

const std::string& Video() {
    static const std::string file = Testing::MakeVideo({.kind = VideoKind::H264InMp4, .frames = 40});
    return file;
}

class StreamedPlayer : public Testing::RenderTest {
protected:
    StreamedPlayer() {
        StreamDownloadManager::ResetProcessState();
        const auto folder = Testing::SourcePath("sample/package/Shaders/VireoVideo");
        const auto include = [&](std::string_view name) { return ReadFile(folder / name); };
        m_shader =
            Asset::Create<Shader>(ShaderSource::Parse(ReadFile(folder / "YUV420P_3D.shader"), include));
        AddPixelCamera();
        m_peer.Serve("/v.mp4", Video());
        VireoLogConfig::SetEnableVideoDecoderLog(true);
    }
    ~StreamedPlayer() override {
        VireoLogConfig::DisableAll();
        StreamDownloadManager::ResetProcessState();
    }

    Handle<VireoVideo3DRenderer> AddPlayer() {
        const auto square = AddSquare({32, 32, 0}, 64, Testing::kWhite);
        const auto player = square->Owner().AddComponent<VireoVideo3DRenderer>();
        player->SetStreamChunkSizes(kChunk, 8 * kChunk);
        player->SetLooping(false);
        player->OnPlayCompleted += [this] { ++m_completed; };
        player->OnBuffering += [this](bool waiting) { m_buffering.push_back(waiting); };
        return player;
    }

    int Start(VireoVideoDecoderBase& player, bool threaded) {
        const auto start = player.PlayStreamVideo(m_peer.Url("/v.mp4"), PlayAlphaType::None, threaded);
        EXPECT_TRUE(StepUntil([&] { return start->result.has_value(); }));
        return start->result.value_or(-100);
    }

    /// The frames shown until the video completes, each checked for its colour, the one that the start may
    /// have shown already first. Frames wait for the network in real time.
    std::vector<std::int64_t> PlayToTheEnd(VireoVideoDecoderBase& player, int mostFrames = 200) {
        std::vector<std::int64_t> shown;
        const auto see = [&](std::int64_t frame) {
            shown.push_back(frame);
            EXPECT_THAT(Testing::Picture().At(32, 24), Testing::IsColor(ColourOf(frame), kTolerance))
                << "frame " << frame;
        };
        if (player.PlayFrameIndex() >= 1)
            see(player.PlayFrameIndex());
        for (int step = 0; step < mostFrames && m_completed == 0; ++step) {
            const std::int64_t before = player.PlayFrameIndex();
            if (!StepUntilPlaying([&] {
                    LetAwaitedChunksGo(player);
                    return player.PlayFrameIndex() != before || m_completed > 0;
                })) {
                ADD_FAILURE() << "stuck at frame " << before;
                break;
            }
            const std::int64_t frame = player.PlayFrameIndex();
            if (frame >= 1 && frame != before)
                see(frame);
        }
        return shown;
    }

    /// Frames of 0.04 s until the condition holds. With `m_clockWaitsForRequests`, the clock stands still
    /// while a chunk request is on its way, so that the network's own time never makes a chunk late.
    template <class Condition>
    [[nodiscard]] bool StepUntilPlaying(Condition condition) {
        return Testing::WaitUntil([&] {
            if (condition())
                return true;
            Step(1, m_clockWaitsForRequests && StreamDownloadManager::RequestsInFlight() > 0 ? 0.0 : 0.04);
            return condition();
        });
    }

    /// Serves the file from a server that holds back every chunk beyond the first ones until the player needs
    /// it: the decoder waits for it, or it lies within the two chunks that must be there before a decode in
    /// the frame.
    void ServeLate(const std::string& path, const std::string& file, int firstBytes) {
        m_peer.Serve(path, file);
        m_peer.HoldFrom(path, firstBytes);
        m_latePath = path;
        m_released = firstBytes;
    }

    void LetAwaitedChunksGo(VireoVideoDecoderBase& player) {
        const auto decoder = player.Decoder();
        if (m_latePath.empty() || !decoder)
            return;
        std::int64_t upTo = (decoder->GetStreamReadPosition() / kChunk + 3) * kChunk;
        if (decoder->IsStreamWaitingForData())
            upTo = std::max(upTo, (decoder->GetStreamWaitingPosition() / kChunk + 1) * kChunk);
        if (upTo <= m_released)
            return;
        m_released = upTo;
        m_peer.Release(m_latePath, upTo);
        ++m_lateChunks;
    }

    std::map<std::string, int> RangesAsked(std::string_view path = "/v.mp4") const {
        std::map<std::string, int> ranges;
        for (const auto& request : m_peer.Requests(path)) {
            if (request.method == "GET" && request.Header("Range") != "bytes=0-0")
                ++ranges[request.Header("Range")];
        }
        return ranges;
    }

    std::string CachedFile(const StreamDownloadManager& manager) const {
        std::string joined;
        for (int index = 0; index < manager.ChunkCount(); ++index)
            joined += ReadFile(manager.CacheDir() / Format("c{0}.bin", index));
        return joined;
    }

    Handle<Shader> m_shader;
    HttpPeer m_peer;
    int m_completed = 0;
    std::vector<bool> m_buffering;
    std::string m_latePath;
    std::int64_t m_released = 0;
    int m_lateChunks = 0;
    bool m_clockWaitsForRequests = false;
};

/// Fails the first `times` requests for the range that starts at `start` of the path, as a server does whose
/// cache is cold.
HttpPeer::Twist FailRange(std::string path, std::int64_t start, int status, int times) {
    auto failed = std::make_shared<std::atomic<int>>(0);
    return [=](const HttpPeer::Request& request, HttpPeer::Reply& reply) {
        if (request.path == path && request.Header("Range").starts_with(Format("bytes={0}-", start)) &&
            (*failed)++ < times)
            reply = {.status = status};
    };
}

/// One key frame for 150 frames, at a bit rate that makes the small picture 34 chunks of at least 160 KiB:
/// just more than the 32 chunks that the decoder keeps.
struct LongKeyFrameInterval {
    std::string file;
    int chunk;
    int frames = 150;
    int chunks = 34;
};

const LongKeyFrameInterval& LongGop() {
    static const LongKeyFrameInterval clip = [] {
        LongKeyFrameInterval made{
            Testing::MakeVideo(
                {.kind = VideoKind::H264InMp4, .frames = 150, .gop = 300, .bitRate = 8'000'000}),
            0};
        made.chunk = static_cast<int>((made.file.size() + made.chunks - 1) / made.chunks);
        return made;
    }();
    return clip;
}

std::vector<std::int64_t> OneTo(int last) {
    std::vector<std::int64_t> frames;
    for (int frame = 1; frame <= last; ++frame)
        frames.push_back(frame);
    return frames;
}

TEST_F(StreamedPlayer, PlaysEveryFrameFetchingEachChunkOnceAndTheSecondTimeFromTheCache) {
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "threaded" : "in the frame");
        StreamDownloadManager::ResetProcessState();
        std::filesystem::remove_all(StreamDownloadManager::CacheBasePath());
        m_peer.ForgetRequests();
        m_completed = 0;
        const auto player = AddPlayer();
        ASSERT_EQ(Start(*player, threaded), 0);
        ASSERT_LE(player->StreamManager()->ChunkCount(), 32);
        EXPECT_EQ(PlayToTheEnd(*player), OneTo(40));
        EXPECT_EQ(m_completed, 1);

        const auto manager = player->StreamManager();
        ASSERT_TRUE(StepUntil([&] { return manager->IsFullyDownloaded(); }));
        const auto ranges = RangesAsked();
        EXPECT_EQ(static_cast<int>(ranges.size()), manager->ChunkCount());
        for (const auto& [range, count] : ranges)
            EXPECT_EQ(count, 1) << range;
        ASSERT_TRUE(Testing::WaitUntil([&] {
            try {
                return CachedFile(*manager) == Video();
            } catch (const IoError&) {
                return false;
            }
        }));
        DestroyImmediate(player->Owner());

        m_peer.ForgetRequests();
        m_completed = 0;
        const auto again = AddPlayer();
        ASSERT_EQ(Start(*again, threaded), 0);
        EXPECT_EQ(PlayToTheEnd(*again), OneTo(40));
        EXPECT_TRUE(RangesAsked().empty()) << "only the size is asked for";
        DestroyImmediate(again->Owner());
    }
}

TEST_F(StreamedPlayer, SeeksOnceTheChunksAtTheTargetHaveArrived) {
    // Detail makes the file long enough that the chunks of its last frames are not fetched at the start.
    static const std::string file =
        Testing::MakeVideo({.kind = VideoKind::H264InMp4, .frames = 40, .detailed = true});
    m_peer.Serve("/long.mp4", file);
    const auto player = AddPlayer();
    player->SetStreamChunkSizes(2048, 8192);
    const auto start = player->PlayStreamVideo(m_peer.Url("/long.mp4"), PlayAlphaType::None, false);
    ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
    ASSERT_EQ(start->result, 0);
    const int count = player->StreamManager()->ChunkCount();
    const std::int64_t offset = player->Decoder()->EstimateByteOffsetForFrame(36);
    ASSERT_GT(offset, 0) << "the index gives the frame's place";
    const int chunk = static_cast<int>(offset / 2048);
    ASSERT_GT(chunk, 4 + 5) << "beyond what plays first and the background's reach";
    ASSERT_FALSE(player->Decoder()->IsStreamChunkDownloaded(chunk));

    m_buffering.clear();
    player->StreamSeekToFrame(36);
    const int end = std::min(chunk + 5, count);
    EXPECT_TRUE(m_log.Contains(Format("target=frame 36 chunk={0}/{1} range=[{0},{2}) ready={3}", chunk, count,
                                      end, std::min(3, end - chunk))))
        << m_log.Text();
    EXPECT_EQ(m_buffering, std::vector<bool>{true});
    ASSERT_TRUE(StepUntil([&] { return m_log.Contains("Seek 就绪，执行 SeekToFrame 36"); }));
    for (int index = chunk; index < chunk + std::min(3, end - chunk); ++index)
        EXPECT_TRUE(player->Decoder()->IsStreamChunkDownloaded(index)) << index;
    ASSERT_GE(m_buffering.size(), 2u);
    EXPECT_FALSE(m_buffering[1]) << "the seek's hold ends as it runs";
    ASSERT_TRUE(StepUntil([&] { return player->PlayFrameIndex() >= 25; }, 0.04))
        << "the demuxer lands on the key frame before the target";
    EXPECT_EQ(m_buffering.back(), false)
        << "a hold for the chunks after the target ends with its first frame";
}

// An MP4 in fragments steps from one fragment's header to the next as it reads, and a late chunk may fall
// there.
TEST_F(StreamedPlayer, HoldsThePictureWhileChunksAreLateAndGoesOnFromTheNextFrame) {
    for (const bool fragmented : {false, true}) {
        const std::string file = Testing::MakeVideo(
            {.kind = VideoKind::H264InMp4, .frames = 40, .audioSeconds = 2, .fragmented = fragmented});
        for (const bool threaded : {false, true}) {
            SCOPED_TRACE(Format("{0}, {1}", fragmented ? "in fragments" : "whole",
                                threaded ? "threaded" : "in the frame"));
            const std::string path =
                Format("/late{0}{1}.mp4", fragmented ? "-fragmented" : "", threaded ? "-threaded" : "");
            ServeLate(path, file, 32 * kChunk);
            m_completed = 0;
            m_lateChunks = 0;
            m_buffering.clear();
            const auto player = AddPlayer();
            player->SetStreamChunkSizes(kChunk, 32 * kChunk);
            const auto start = player->PlayStreamVideo(m_peer.Url(path), PlayAlphaType::None, threaded);
            ASSERT_TRUE(StepUntil([&] {
                LetAwaitedChunksGo(*player);
                return start->result.has_value();
            }));
            ASSERT_EQ(start->result, 0);
            EXPECT_EQ(PlayToTheEnd(*player), OneTo(40));
            EXPECT_EQ(m_completed, 1);
            EXPECT_GT(m_lateChunks, 10) << "a stall at every chunk";
            // Each hold raises true as it begins, and again with each request, and its first frame false.
            int holds = 0;
            for (std::size_t index = 0; index < m_buffering.size(); ++index) {
                if (!m_buffering[index]) {
                    ++holds;
                    EXPECT_TRUE(index > 0 && m_buffering[index - 1]) << "event " << index;
                }
            }
            EXPECT_GE(holds, 3);
            EXPECT_FALSE(m_buffering.empty() || m_buffering.back()) << "the play went on after its last hold";
            DestroyImmediate(player->Owner());
        }
    }
}

TEST_F(StreamedPlayer, PlaysAStreamedTransportStreamToItsEndAndSeeksInIt) {
    static const std::string file =
        Testing::MakeVideo({.kind = VideoKind::H264InTs, .frames = 300, .rate = 30, .audioSeconds = 10});
    m_peer.Serve("/v.ts", file);
    const auto play = [&](std::string_view name) {
        m_completed = 0;
        const auto player = AddPlayer();
        player->SetStreamChunkSizes(4096, 8192);
        const auto start = player->PlayStreamVideo(m_peer.Url("/v.ts") + "?" + std::string(name),
                                                   PlayAlphaType::None, false);
        EXPECT_TRUE(StepUntil([&] { return start->result.has_value(); }));
        EXPECT_EQ(start->result, 0);
        return player;
    };

    const auto whole = play("whole");
    EXPECT_EQ(PlayToTheEnd(*whole, 400), OneTo(300));
    EXPECT_EQ(m_completed, 1);
    EXPECT_EQ(whole->FrameCount(), 300);
    DestroyImmediate(whole->Owner());

    const auto sought = play("sought");
    sought->StreamSeek(5000);
    ASSERT_TRUE(StepUntil([&] { return m_log.Contains("Seek 就绪，执行 Seek 5000.0ms"); }));
    const std::int64_t before = sought->PlayFrameIndex();
    ASSERT_TRUE(StepUntil([&] { return sought->PlayFrameIndex() != before; }, 0.04));
    EXPECT_NEAR(sought->PlayFrameIndex(), 151, 30) << "within a second of the target";
    DestroyImmediate(sought->Owner());

    const auto looped = play("looped");
    looped->SetLooping(true);
    looped->SetLoopingFrame(1, 280);
    std::int64_t last = 0;
    for (int step = 0; step < 400 && !(last == 280 && looped->PlayFrameIndex() == 1); ++step) {
        last = looped->PlayFrameIndex();
        ASSERT_TRUE(StepUntil([&] { return looped->PlayFrameIndex() != last; }, 0.04)) << "stuck at " << last;
        ASSERT_EQ(looped->LoopEndFrameIndex(), 280);
    }
    EXPECT_EQ(last, 280);
    EXPECT_EQ(looped->PlayFrameIndex(), 1);
    EXPECT_EQ(m_completed, 0);
}

TEST_F(StreamedPlayer, SeeksInAStreamedWebMBeyondTheIndexSeenSoFar) {
    static const std::string file = Testing::MakeVideo(
        {.kind = VideoKind::Vp9InWebM, .frames = 300, .rate = 30, .detailed = true, .audioSeconds = 10});
    m_peer.Serve("/v.webm", file);
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "threaded" : "in the frame");
        const auto player = AddPlayer();
        player->SetStreamChunkSizes(4096, 8192);
        const auto start = player->PlayStreamVideo(m_peer.Url(threaded ? "/v.webm?threaded" : "/v.webm"),
                                                   PlayAlphaType::None, threaded);
        ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
        ASSERT_EQ(start->result, 0);
        ASSERT_TRUE(StepUntil([&] { return player->PlayFrameIndex() >= 40; }, 0.04));
        m_log.Clear();
        player->StreamSeek(9908);
        ASSERT_TRUE(StepUntil([&] { return m_log.Contains("Seek 就绪，执行 Seek 9908.0ms"); }));
        const std::int64_t before = player->PlayFrameIndex();
        ASSERT_TRUE(StepUntil([&] { return player->PlayFrameIndex() != before; }, 0.04));
        EXPECT_GE(player->PlayFrameIndex(), 268) << "the key frame before the target, not the index's last";
        EXPECT_LE(player->PlayFrameIndex(), 298);
        DestroyImmediate(player->Owner());
    }
}

/// What a file shows from start to end, decoded without the player.
std::vector<std::int64_t> FramesOf(const std::string& file) {
    VireoSoftwareDecoder decoder;
    EXPECT_EQ(decoder.Init(std::make_shared<const std::string>(file), 1, false, true), 0);
    std::vector<std::int64_t> frames;
    while (decoder.DecodeNextFrame() == 0 && frames.size() < 1000)
        frames.push_back(decoder.DecodedFrameIndex());
    return frames;
}

// Files as phones and servers make them: a frame rate that changes, a transport stream with B-frames whose
// key frames are a second apart, files cut short, streams without a container, and an MP4 written in
// fragments as it was recorded. From memory or
// streamed, decoded on a thread or in the frame update, every frame shows once and in order, never one past
// the frame count, up to the end of the file, and a loop goes on from the first frame. Scripts that seek,
// loop short of the end or turn looping off as the loop ends see the same frames in both modes.
TEST_F(StreamedPlayer, ShowsEveryFrameOfEachPassUpToTheEndOfTheFileAndLoopsToTheFirst) {
    using Script = std::function<void(VireoVideoDecoderBase&)>;
    struct Clip {
        std::string name;
        std::string file;
        std::vector<std::int64_t> frames;
        /// The frames are the file's samples, one for each, though their numbers may skip.
        bool everySample = false;
        /// Streamed in chunks of this size, the server answering 500 three times for the failing one, as one
        /// whose cache is cold does, so that the play stalls there.
        int chunk = 1024;
        int failingChunk = -1;
        /// The play begins here, and each pass of the loop too.
        std::int64_t begin = 1;
        /// The frame count once the end was read; 0 for at least the last frame's number.
        std::int64_t count = 0;
        /// The first frame shown is the file's sample of this index, as in a file whose head was cut.
        int firstSample = 0;
        /// Unless the play loops from the start, and looping is turned off as the second pass begins.
        bool looping = true;
        std::int64_t loopEnd = 0;
        /// A script's calls: once the first frame shows; as the first pass shows frame `actAt`, in place of
        /// turning looping off as the second pass begins; and at the first end, after which the play goes on
        /// to end once more.
        Script atStart;
        std::int64_t actAt = 0;
        Script atFrame;
        Script atEnd;
        /// The second pass, when it is not the first's frames.
        std::optional<std::vector<std::int64_t>> then;
    };
    std::vector<std::int64_t> variable;
    for (int frame = 1; frame <= 96; frame += 5)
        variable.push_back(frame);
    for (int frame = 101; frame <= 200; ++frame)
        variable.push_back(frame);
    std::vector<Clip> clips = {
        {"variable rate",
         Testing::MakeVideo(
             {.kind = VideoKind::H264InMp4, .frames = 120, .rate = 10, .laterFrom = 20, .laterRate = 50}),
         variable, true},
        {"transport stream with B-frames",
         Testing::MakeVideo({.kind = VideoKind::H264InTs, .frames = 100, .gop = 25, .bFrames = 2}),
         OneTo(100)},
        {"transport stream cut short",
         Testing::CutShort(
             Testing::MakeVideo(
                 {.kind = VideoKind::H264InTs, .frames = 160, .audioSeconds = 7, .gop = 25, .bFrames = 2}),
             0.6),
         {}},
        {"bare stream", Testing::MakeVideo({.kind = VideoKind::H264Bare, .frames = 30, .gop = 10}),
         OneTo(30)},
        {"fragmented", Testing::MakeVideo({.kind = VideoKind::H264InMp4, .frames = 40, .fragmented = true}),
         OneTo(40)},
        {"fragmented cut short",
         Testing::CutShort(
             Testing::MakeVideo({.kind = VideoKind::H264InMp4, .frames = 40, .fragmented = true}), 0.7),
         {}},
    };
    // One key frame in 6 MB, more than the open reads ahead in a stream without timestamps, in more chunks
    // than the decoder keeps, and a stall beyond what the open read.
    Clip bare{
        "bare stream over many chunks",
        Testing::MakeVideo({.kind = VideoKind::H264Bare, .frames = 150, .gop = 300, .bitRate = 8'000'000}),
        OneTo(150)};
    bare.chunk = static_cast<int>((bare.file.size() + 39) / 40);
    bare.failingChunk = 36;
    clips.push_back(std::move(bare));
    // Open GOPs lead each key frame with pictures that show before it, and an AVI keeps only the order in
    // which its frames decode, one frame behind the order shown. A seek lands on the last key frame, on
    // screen, at or before its target, also past the end of a file without an index; an edit list hides the
    // head of an MP4 from the key frame before the cut, 8 samples that count as no frame.
    const auto numbered = [](std::int64_t first, std::int64_t last) {
        std::vector<std::int64_t> frames = OneTo(static_cast<int>(last));
        frames.erase(frames.begin(), frames.begin() + first - 1);
        return frames;
    };
    clips.push_back(
        {"open GOPs sought",
         Testing::MakeVideo(
             {.kind = VideoKind::H264Bare, .frames = 100, .gop = 25, .bFrames = 4, .openGop = true}),
         numbered(76, 100), false, 1024, -1, 80, 100});
    clips.push_back(
        {"MPEG-4 with B-frames in AVI",
         Testing::MakeVideo({.kind = VideoKind::Mpeg4InAvi, .frames = 100, .gop = 25, .bFrames = 2}),
         OneTo(100), false, 1024, -1, 1, 100});
    clips.push_back({"transport stream sought past its end",
                     Testing::MakeVideo({.kind = VideoKind::H264InTs, .frames = 150, .gop = 25}),
                     numbered(126, 150), false, 1024, -1, 500, 150});
    clips.push_back(
        {"head cut by an edit list",
         Testing::TrimHead(Testing::MakeVideo({.kind = VideoKind::H264InMp4, .frames = 150, .gop = 25}), 1.3),
         OneTo(117), false, 1024, -1, 1, 117, 33});

    // A key frame every 4 frames, so that a seek shows where it lands.
    Clip again{"sought and resumed after the end",
               Testing::MakeVideo({.kind = VideoKind::H264InMp4, .gop = 4}), OneTo(12)};
    again.looping = false;
    again.atEnd = [](VireoVideoDecoderBase& player) {
        player.SeekToFrame(6);
        player.Resume();
    };
    again.then = {5, 6, 7, 8, 9, 10, 11, 12};
    clips.push_back(std::move(again));
    const std::string longer = Testing::MakeVideo({.kind = VideoKind::H264InMp4, .frames = 150, .gop = 25});
    // As the loop end shows, the play is about to wrap: it ends there instead.
    Clip off{"looping turned off at the loop end", longer, OneTo(150)};
    off.actAt = 150;
    off.atFrame = [](VireoVideoDecoderBase& player) { player.SetLooping(false); };
    off.then = std::vector<std::int64_t>{};
    clips.push_back(std::move(off));
    Clip shorter{"a loop end below the count", longer, OneTo(100)};
    shorter.loopEnd = 100;
    clips.push_back(std::move(shorter));
    // From the first frame to the last key frame, then to the end.
    std::vector<std::int64_t> lastSecond{1};
    for (int frame = 126; frame <= 150; ++frame)
        lastSecond.push_back(frame);
    Clip last{"sought to the last frame", longer, lastSecond};
    last.atStart = [](VireoVideoDecoderBase& player) { player.StreamSeekToFrame(150); };
    last.then = OneTo(150);
    clips.push_back(std::move(last));
    Clip past{"sought past the last frame", longer, lastSecond};
    past.looping = false;
    past.atStart = [](VireoVideoDecoderBase& player) { player.StreamSeekToFrame(1000); };
    past.then = std::vector<std::int64_t>{};
    clips.push_back(std::move(past));
    for (Clip& clip : clips) {
        if (clip.frames.empty()) {
            clip.frames = FramesOf(clip.file);
            ASSERT_GT(clip.frames.size(), 20u) << clip.name;
            ASSERT_TRUE(std::is_sorted(clip.frames.begin(), clip.frames.end())) << clip.name;
        }
        m_peer.Serve("/" + clip.name, clip.file);
    }

    for (const Clip& clip : clips) {
        for (const bool streamed : {false, true}) {
            for (const bool threaded : {false, true}) {
                SCOPED_TRACE(Format("{0}, {1}, {2}", clip.name, streamed ? "streamed" : "from memory",
                                    threaded ? "threaded" : "in the frame"));
                m_completed = 0;
                const auto player = AddPlayer();
                player->SetLooping(clip.looping);
                player->SetStreamChunkSizes(clip.chunk, 2 * clip.chunk);
                if (streamed) {
                    if (clip.failingChunk >= 0)
                        m_peer.Always(
                            FailRange("/" + clip.name, std::int64_t(clip.failingChunk) * clip.chunk, 500, 3));
                    const auto start =
                        player->PlayStreamVideo(m_peer.Url("/" + clip.name) + (threaded ? "?threaded" : ""),
                                                PlayAlphaType::None, threaded, clip.begin);
                    ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
                    ASSERT_EQ(start->result, 0);
                } else {
                    ASSERT_EQ(player->PlayVideo(Asset::Create<TextAsset>(clip.file), PlayAlphaType::None,
                                                threaded, clip.begin),
                              0);
                }

                if (clip.loopEnd > 0)
                    player->SetLoopingFrame(1, clip.loopEnd);
                // The first pass loops; the second, once looping is turned off, ends the play.
                std::vector<std::int64_t> passes[2];
                int pass = 0;
                std::int64_t before = 0;
                const auto see = [&] {
                    const std::int64_t frame = player->PlayFrameIndex();
                    if (frame == before || frame < 1)
                        return;
                    if (frame < before && pass++ == 0 && !clip.atFrame)
                        player->SetLooping(false);
                    if (pass > 1)
                        return;
                    if (pass == 0 && frame == clip.actAt)
                        clip.atFrame(*player);
                    // Each frame in the colour of its place in the file.
                    const auto at = std::find(clip.frames.begin(), clip.frames.end(), frame);
                    const std::int64_t sample =
                        (clip.everySample ? at - clip.frames.begin() + 1 : frame) + clip.firstSample;
                    EXPECT_THAT(Testing::Picture().At(32, 24), Testing::IsColor(ColourOf(sample), kTolerance))
                        << "frame " << frame;
                    passes[pass].push_back(frame);
                    if (pass == 0 && passes[0].size() == 1 && clip.atStart)
                        clip.atStart(*player);
                    if (player->FrameCount() > 0) {
                        EXPECT_LE(frame, player->FrameCount());
                    }
                    before = frame;
                };
                see();
                const int ends = clip.atEnd ? 2 : 1;
                for (int step = 0, ended = 0; step < 1000 && m_completed < ends && pass < 2; ++step) {
                    if (!StepUntil([&] { return player->PlayFrameIndex() != before || m_completed > ended; },
                                   0.04)) {
                        ADD_FAILURE() << "stuck at frame " << before;
                        break;
                    }
                    if (m_completed > ended && ended++ == 0 && clip.atEnd)
                        clip.atEnd(*player);
                    see();
                }
                Step(5, 0.04);
                EXPECT_EQ(passes[0], clip.frames);
                EXPECT_EQ(passes[1], clip.then.value_or(clip.frames));
                EXPECT_EQ(m_completed, ends);
                EXPECT_EQ(player->IsPause(), m_completed > 0) << "paused by its end";
                if (clip.count > 0) {
                    EXPECT_EQ(player->FrameCount(), clip.count) << "known once the end was read";
                } else {
                    EXPECT_GE(player->FrameCount(), clip.frames.back()) << "known once the end was read";
                }
                DestroyImmediate(player->Owner());
            }
        }
    }
}

TEST_F(StreamedPlayer, GoesOnFromAStallDeepInALongKeyFrameIntervalFetchingEachChunkAtMostOnceAgain) {
    const LongKeyFrameInterval& clip = LongGop();
    ASSERT_GE(clip.chunk, 163840) << "the decoder keeps 32 chunks of this size";
    const std::int64_t last = std::int64_t(clip.chunks - 1) * clip.chunk;
    // Only the failing chunk is late, so there is one stall.
    m_clockWaitsForRequests = true;
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "threaded" : "in the frame");
        const std::string path = threaded ? "/gop-threaded.mp4" : "/gop.mp4";
        m_peer.Serve(path, clip.file);
        m_peer.Always(FailRange(path, last, 500, 3));
        m_completed = 0;
        const auto player = AddPlayer();
        player->SetStreamChunkSizes(clip.chunk, clip.chunk);
        const auto start = player->PlayStreamVideo(m_peer.Url(path), PlayAlphaType::None, threaded);
        ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
        ASSERT_EQ(start->result, 0);
        ASSERT_EQ(player->StreamManager()->ChunkCount(), clip.chunks);
        EXPECT_EQ(PlayToTheEnd(*player, 400), OneTo(clip.frames));
        EXPECT_EQ(m_completed, 1);
        const std::string failing = Format("bytes={0}-{1}", last, clip.file.size() - 1);
        for (const auto& [range, count] : RangesAsked(path))
            EXPECT_LE(count, range == failing ? 3 + 2 : 2)
                << range << ": once, and once more after the stall";
        EXPECT_GE(RangesAsked(path)[failing], 3 + 1);
        DestroyImmediate(player->Owner());
    }
}

TEST_F(StreamedPlayer, PlaysTheSecondPassOfALoopWithTheBackgroundDownloadAheadAsOnTheFirst) {
    const LongKeyFrameInterval& clip = LongGop();
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "threaded" : "in the frame");
        const std::string path = threaded ? "/loop-threaded.mp4" : "/loop.mp4";
        m_peer.Serve(path, clip.file);
        const auto player = AddPlayer();
        player->SetStreamChunkSizes(clip.chunk, clip.chunk);
        player->SetLooping(true);
        const auto start = player->PlayStreamVideo(m_peer.Url(path), PlayAlphaType::None, threaded);
        ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
        ASSERT_EQ(start->result, 0);

        // A download that keeps ahead of the reading has the chunks there before they are read.
        m_clockWaitsForRequests = true;
        const auto decoder = player->Decoder();
        const auto missingAhead = [&] {
            const auto chunk = static_cast<int>(decoder->GetStreamReadPosition() / clip.chunk);
            for (int index = chunk; index <= std::min(chunk + 2, clip.chunks - 1); ++index) {
                if (!decoder->IsStreamChunkDownloaded(index))
                    return true;
            }
            return false;
        };
        int pass = 1;
        int shortSteps = 0;
        std::int64_t frame = 0;
        ASSERT_TRUE(StepUntilPlaying([&] {
            const std::int64_t now = player->PlayFrameIndex();
            pass += now < frame;
            frame = now;
            if (pass == 2 && frame >= 30)
                shortSteps += missingAhead();
            return pass == 2 && frame >= clip.frames - 10;
        })) << "pass "
            << pass << " at frame " << frame;
        EXPECT_EQ(shortSteps, 0) << "steps of the second pass without the next chunks";
        DestroyImmediate(player->Owner());
    }
}

TEST_F(StreamedPlayer, OpensAnMp4WithItsIndexAtTheEndOnceTheChunksOfTheIndexAreThere) {
    static const std::string file =
        Testing::MakeVideo({.kind = VideoKind::H264InMp4, .frames = 40, .indexAtEnd = true});
    const auto index = static_cast<std::int64_t>(file.rfind("moov")) - 4;
    const std::int64_t indexChunk = index / kChunk * kChunk;
    ASSERT_GT(index, 2 * kChunk) << "beyond the initial data";
    ASSERT_GT(std::int64_t(file.size()) - indexChunk, 2 * kChunk) << "over several chunks";
    const auto begin = [&](const std::string& path, bool threaded) {
        m_peer.Serve(path, file);
        m_completed = 0;
        const auto player = AddPlayer();
        player->SetStreamChunkSizes(kChunk, 2 * kChunk);
        return std::pair(player, player->PlayStreamVideo(m_peer.Url(path), PlayAlphaType::None, threaded));
    };

    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "threaded" : "in the frame");
        const std::string path = threaded ? "/end-threaded.mp4" : "/end.mp4";
        const auto [player, start] = begin(path, threaded);
        ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
        ASSERT_EQ(start->result, 0);
        EXPECT_EQ(PlayToTheEnd(*player), OneTo(40));
        for (const auto& [range, count] : RangesAsked(path))
            EXPECT_EQ(count, 1) << range;
        DestroyImmediate(player->Owner());
    }

    m_peer.Always(FailRange("/lost.mp4", indexChunk, 404, 3));
    const auto [lost, failed] = begin("/lost.mp4", false);
    ASSERT_TRUE(StepUntil([&] { return failed->result.has_value(); }));
    EXPECT_EQ(failed->result, AVERROR_INVALIDDATA) << "the open's own code";
    EXPECT_FALSE(lost->IsPlaying());
    EXPECT_EQ(lost->StreamManager(), nullptr);

    m_peer.HoldFrom("/held.mp4", indexChunk);
    const auto [held, stopped] = begin("/held.mp4", false);
    ASSERT_TRUE(StepUntil([&] {
        return RangesAsked("/held.mp4")
            .contains(Format("bytes={0}-{1}", indexChunk, indexChunk + kChunk - 1));
    }));
    held->Stop();
    EXPECT_EQ(stopped->result, -1);
    m_peer.Release("/held.mp4", std::int64_t(file.size()));
    Step(5);
    EXPECT_FALSE(held->IsPlaying());
}

TEST_F(StreamedPlayer, FetchesAnIndexAtTheEndLongerThanOneReadInOneGo) {
    // Five minutes with sound make an index of some 80 KB, more than the library asks for in one read.
    static const std::string file = Testing::MakeVideo({.kind = VideoKind::H264InMp4,
                                                        .width = 16,
                                                        .height = 16,
                                                        .frames = 7500,
                                                        .audioSeconds = 300,
                                                        .gop = 250,
                                                        .indexAtEnd = true});
    constexpr int kLargeChunk = 16384;
    const auto index = static_cast<std::int64_t>(file.rfind("moov")) - 4;
    ASSERT_GT(std::int64_t(file.size()) - index, 32768 + 2 * kLargeChunk);
    m_peer.Serve("/long-index.mp4", file);
    VireoLogConfig::SetEnableSoftwareDecoderLog(true);
    const auto player = AddPlayer();
    player->SetStreamChunkSizes(kLargeChunk, kLargeChunk);
    const auto start = player->PlayStreamVideo(m_peer.Url("/long-index.mp4"), PlayAlphaType::None, false);
    ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
    ASSERT_EQ(start->result, 0);
    EXPECT_EQ(player->PlayFrameIndex(), 1);
    int failedOpens = 0;
    for (const std::string& line : m_log.Lines())
        failedOpens += line.find("流式模式: avformat_open_input failed") != std::string::npos;
    EXPECT_EQ(failedOpens, 2) << "at the index's start, then within it";
}

class StreamedPlayerThreaded : public StreamedPlayer {};

TEST_F(StreamedPlayerThreaded, EndsCleanlyWhenDestroyedWhileStartingOrPlaying) {
    for (int round = 0; round < 6; ++round) {
        const auto player = AddPlayer();
        const auto start = player->PlayStreamVideo(m_peer.Url("/v.mp4"), PlayAlphaType::None, round % 2 == 1);
        EXPECT_EQ(player->PlayStreamVideo(m_peer.Url("/v.mp4"), PlayAlphaType::None, false)->result, 0)
            << "a second start answers as if playing";
        Step(round, 0.04);
        if (round >= 4)
            player->StreamSeekToFrame(20);
        DestroyImmediate(player->Owner());
        Step(2);
        if (round == 0) {
            EXPECT_EQ(start->result, -1);
        }
    }
    EXPECT_EQ(VideoThreadOwner::Count(), 0u);
}

TEST_F(StreamedPlayer, StopVideoSyncCancelsAStartAsStopDoesAndLogsNothingWhenIdle) {
    const auto player = AddPlayer();
    player->StopVideoSync();
    EXPECT_FALSE(m_log.Contains("VideoDecoderBase")) << m_log.Text();
    for (const int steps : {0, 1, 2}) {
        SCOPED_TRACE(Format("after {0} frames", steps));
        const auto start = player->PlayStreamVideo(m_peer.Url("/v.mp4"), PlayAlphaType::None, steps % 2 == 1);
        Step(steps, 0.04);
        ASSERT_TRUE(player->IsStarting());
        player->StopVideoSync();
        EXPECT_EQ(start->result, -1);
        EXPECT_FALSE(player->IsStarting());
        EXPECT_EQ(player->StreamManager(), nullptr);
        Step(10, 0.04);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(player->PlayFrameIndex(), 0);
    }
    EXPECT_FALSE(m_log.Contains("流式播放已启动")) << m_log.Text();
}

TEST_F(StreamedPlayer, AnswersMinusOneWithoutAFileToStream) {
    const auto player = AddPlayer();
    EXPECT_EQ(player->PlayStreamVideo("", PlayAlphaType::None, false)->result, -1);
    const auto start = player->PlayStreamVideo(m_peer.Url("/missing.mp4"), PlayAlphaType::None, false);
    ASSERT_TRUE(StepUntil([&] { return start->result.has_value(); }));
    EXPECT_EQ(start->result, -1);
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
