/*
 * Plays short generated videos through a mesh player and an image player, and checks the frame
 * numbers they report against the colours read back from the rendered picture. The base fixture
 * loads the video shaders and a camera. A test then adds a player, starts it with PlayVideo and
 * drives time by hand with Step or StepUntil, so decoding in the frame and on a thread face the
 * same expectations. For the thread's end, a wrapper round the software decoder holds a decode
 * open, and a fixture installs it through a static factory that it sets back afterwards.
 */
#include "engine/assets/TextAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "game/media/video/VideoThreadOwner.h"
#include "game/media/video/VireoSoftwareDecoder.h"
#include "game/media/video/VireoVideo3DRenderer.h"
#include "game/media/video/VireoVideoDecoder.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"
#include "support/game/Videos.h"

#include "base/io/Files.h"
#include "base/text/Format.h"

#include <condition_variable>
#include <numeric>

using namespace Game;
using Testing::VideoKind;

namespace {

// Eight of 255 levels per channel, because the colours come back through lossy codecs and are
// never exact.
constexpr float kTolerance = 8 / 255.0f;

// Players number frames from 1 while FrameColour counts from 0, so frame 1 takes colour 0 and
// frame 12 takes colour 11. Do not pass 0, the index a player reports while it shows nothing.
Color ColourOf(int frame) {
    const Testing::Rgb rgb = Testing::FrameColour(frame - 1);
    return Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f);
}

Handle<TextAsset> VideoAsset(const Testing::VideoSpec& spec) {
    // Encoded files are kept for the whole test process under kind and whiteTop alone. A spec that
    // differs in any other field would get the file made first for that pair, so a test that sets
    // frames or audioSeconds has to call MakeVideo itself.
    static std::map<std::pair<VideoKind, bool>, std::string> files;
    auto [at, isNew] = files.try_emplace({spec.kind, spec.whiteTop});
    if (isNew)
        at->second = Testing::MakeVideo(spec);
    // Each call makes a new asset from the kept bytes, so a test may destroy its own without
    // spoiling the next one's.
    return Asset::Create<TextAsset>(at->second);
}

class VideoPlayerTest : public Testing::RenderTest {
protected:
    VideoPlayerTest() {
        const auto folder = Testing::SourcePath("sample/package/Shaders/VireoVideo");
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".shader")
                continue;
            // Include names are resolved against the shader folder itself, not the working
            // directory.
            const auto include = [&](std::string_view name) { return ReadFile(folder / name); };
            m_shaders.push_back(Asset::Create<Shader>(ShaderSource::Parse(ReadFile(entry.path()), include)));
        }
        AddPixelCamera();
    }

    Handle<VireoVideo3DRenderer> AddMeshPlayer() {
        // The square fills the 64 by 64 area from the origin, so the points the tests sample, (32,
        // 4), (32, 24) and (32, 60), all land on the video.
        const auto square = AddSquare({32, 32, 0}, 64, Testing::kWhite);
        const auto player = square->Owner().AddComponent<VireoVideo3DRenderer>();
        player->OnPlayCompleted += [this] { ++m_completed; };
        return player;
    }

    Handle<VireoVideoDecoder> AddImagePlayer() {
        const auto canvas = SceneObject::Create("Canvas")->AddComponent<UI::Canvas>();
        const auto object = SceneObject::Create("Video", canvas->GetTransform());
        UI::RectTransform& rect = UI::RectTransform::Of(*object);
        // With both anchors at zero the offsets are plain positions, which puts the image over the
        // same 64 by 64 area as the mesh and lets both be sampled at the same points.
        rect.SetAnchorMin({});
        rect.SetAnchorMax({});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({64, 64});
        object->AddComponent<UI::RawImage>();
        const auto player = object->AddComponent<VireoVideoDecoder>();
        player->disableAutoSize = true;
        player->OnPlayCompleted += [this] { ++m_completed; };
        return player;
    }

    /// Runs frames until the video completes, checking the colour of every frame shown; answers their
    /// numbers.
    std::vector<std::int64_t> PlayToTheEnd(VireoVideoDecoderBase& player) {
        std::vector<std::int64_t> shown;
        // Only a change of frame number is recorded, so a frame that stays up for several steps
        // counts once. A jump back is still recorded, and a loop or a repeat would therefore show
        // in the answer.
        const auto look = [&] {
            const std::int64_t frame = player.PlayFrameIndex();
            if (!shown.empty() && shown.back() == frame)
                return;
            shown.push_back(frame);
            EXPECT_THAT(Testing::Picture().At(32, 24),
                        Testing::IsColor(ColourOf(static_cast<int>(frame)), kTolerance))
                << "frame " << frame;
        };
        // The first frame is already up when PlayVideo returns, so it has to be looked at before
        // any step.
        look();
        // Needs m_completed to be 0 on entry, otherwise nothing is played and only the current
        // frame is answered. The 100 rounds bound a video that never completes.
        for (int step = 0; step < 100 && m_completed == 0; ++step) {
            const std::int64_t before = player.PlayFrameIndex();
            // Completion ends the wait too, since it may come without a new frame. The look that
            // follows then adds nothing if the number is unchanged.
            if (!StepUntil([&] { return player.PlayFrameIndex() != before || m_completed > 0; }, 0.04)) {
                ADD_FAILURE() << "stuck at frame " << before;
                break;
            }
            look();
        }
        // Runs on after the end so that a second completion would reach m_completed before the
        // caller compares it with 1.
        Step(10, 0.04);
        return shown;
    }

    std::vector<Handle<Shader>> m_shaders;
    // Counts completions of every player the fixture adds. It starts at 0 for each test, and a
    // test that plays to the end more than once must reset it.
    int m_completed = 0;
};

class VideoPlayerKinds : public VideoPlayerTest,
                         public testing::WithParamInterface<std::tuple<VideoKind, bool>> {};

// The numbers expected from a video of the default length, which is 12 frames.
std::vector<std::int64_t> OneToTwelve() {
    std::vector<std::int64_t> frames(12);
    std::iota(frames.begin(), frames.end(), 1);
    return frames;
}

TEST_P(VideoPlayerKinds, ShowsEveryFrameOnceInItsColourAndCompletesOnce) {
    const auto [kind, threaded] = GetParam();
    const auto player = AddMeshPlayer();
    // Looping has to be off, because a loop raises no completion and PlayToTheEnd would run out of
    // rounds.
    player->SetLooping(false);
    ASSERT_EQ(player->PlayVideo(VideoAsset({.kind = kind}), PlayAlphaType::None, threaded), 0);
    EXPECT_EQ(player->FrameCount(), 12);
    EXPECT_EQ(PlayToTheEnd(*player), OneToTwelve());
    EXPECT_EQ(m_completed, 1);
    EXPECT_TRUE(player->IsPause());
}

// Five kinds, each decoded in the frame and on a thread, make ten cases. The name function must
// give each a distinct name of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Kinds, VideoPlayerKinds,
                         testing::Combine(testing::Values(VideoKind::Mpeg4InMp4, VideoKind::H264InMp4,
                                                          VideoKind::Vp8InWebM, VideoKind::Vp9InWebM,
                                                          VideoKind::Mpeg2InTs),
                                          testing::Bool()),
                         [](const auto& info) {
                             return std::string(Testing::NameOf(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "Threaded" : "InFrame");
                         });

TEST_F(VideoPlayerTest, ShowsThePictureUprightOnAMeshAndOnAnImage) {
    const auto mesh = AddMeshPlayer();
    ASSERT_EQ(mesh->PlayVideo(VideoAsset({.whiteTop = true}), PlayAlphaType::None, false), 0);
    Image picture = Testing::Picture();
    // Row 60 is near the top of the picture and row 4 near the bottom, so an upside-down video
    // would swap the two expected colours.
    EXPECT_THAT(picture.At(32, 60), Testing::IsColor(Testing::kWhite, kTolerance));
    EXPECT_THAT(picture.At(32, 4), Testing::IsColor(ColourOf(1), kTolerance));
    // Both players cover the same pixels, so the mesh has to be gone before the image is sampled.
    Destroy(mesh->Owner());
    Step();

    const auto image = AddImagePlayer();
    ASSERT_EQ(image->PlayVideo(VideoAsset({.whiteTop = true}), PlayAlphaType::None, false), 0);
    picture = Testing::Picture();
    EXPECT_THAT(picture.At(32, 60), Testing::IsColor(Testing::kWhite, kTolerance));
    EXPECT_THAT(picture.At(32, 4), Testing::IsColor(ColourOf(1), kTolerance));
}

TEST_F(VideoPlayerTest, LoopsBackToTheLoopBeginAfterShowingTheLoopEnd) {
    const auto player = AddMeshPlayer();
    ASSERT_EQ(player->PlayVideo(VideoAsset({}), PlayAlphaType::None, false), 0);
    player->SetLoopingFrame(1, 10);
    // The frame shown by PlayVideo plus 14 steps gives 15 entries: 1 to 10 and then 1 to 5. Frame
    // 10 is in the list, so the loop end is itself shown before the jump.
    std::vector<std::int64_t> shown{player->PlayFrameIndex()};
    // A little over an interval each, since the frame's time is a float.
    for (int step = 0; step < 14; ++step) {
        Step(1, 0.05);
        shown.push_back(player->PlayFrameIndex());
    }
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5));
    EXPECT_EQ(m_completed, 0);
}

TEST_F(VideoPlayerTest, ShowsAtMostOneFrameEachEngineFrameAndCapsTheClock) {
    const auto player = AddMeshPlayer();
    ASSERT_EQ(player->PlayVideo(VideoAsset({}), PlayAlphaType::None, false), 0);
    // 0.3 seconds is worth six or more frames, yet only frame 2 appears. The capped clock keeps
    // enough for one more, so a step of no time shows frame 3 and the next one shows nothing new.
    Step(1, 0.3);
    EXPECT_EQ(player->PlayFrameIndex(), 2);
    Step(1, 0);
    EXPECT_EQ(player->PlayFrameIndex(), 3);
    Step(1, 0);
    EXPECT_EQ(player->PlayFrameIndex(), 3);
    // At speed 0 the clock stands still: 0.2 seconds of steps leave frame 3 up.
    player->SetPlaySpeed(0);
    Step(5, 0.04);
    EXPECT_EQ(player->PlayFrameIndex(), 3);
}

TEST_F(VideoPlayerTest, AnswersPlayCallsByItsState) {
    const auto player = AddMeshPlayer();
    EXPECT_EQ(player->PlayVideo(nullptr, PlayAlphaType::None, false), -1);
    int rendered = 0;
    player->OnFirstFrameRendered += [&] { ++rendered; };
    ASSERT_EQ(player->PlayVideo(VideoAsset({}), PlayAlphaType::None, false), 0);
    // The event is raised once inside PlayVideo, before it returns, and once more in the next
    // engine frame, hence 1 and then 2.
    EXPECT_EQ(rendered, 1);
    Step(1, 0);
    EXPECT_EQ(rendered, 2);
    // A player that is already playing accepts another file without being stopped first.
    EXPECT_EQ(player->PlayVideo(VideoAsset({.kind = VideoKind::Vp8InWebM}), PlayAlphaType::None, false), 0);
    EXPECT_EQ(player->FrameCount(), 12);

    player->StopVideoSync();
    EXPECT_FALSE(player->IsPlaying());
    // Bytes that are no video give a negative answer, but the player still counts as playing. Its
    // index stays at 0, below the first real frame number.
    EXPECT_LT(player->PlayVideo(Asset::Create<TextAsset>(std::string(3000, 'x')), PlayAlphaType::None, true),
              0);
    EXPECT_TRUE(player->IsPlaying()) << "it runs with the decoder, which shows nothing";
    Step(3, 0.04);
    EXPECT_EQ(player->PlayFrameIndex(), 0);
}

TEST_F(VideoPlayerTest, KeepsPlayingWhenAScriptDropsItsBytes) {
    const auto player = AddMeshPlayer();
    player->SetLooping(false);
    Handle<TextAsset> asset = VideoAsset({});
    ASSERT_EQ(player->PlayVideo(asset, PlayAlphaType::None, false), 0);
    // Neither changing the field nor destroying the asset may disturb a running video. The
    // decoder's Init takes the bytes as a shared pointer, so they can outlive the asset they came
    // from.
    player->bytesFile = VideoAsset({.kind = VideoKind::Vp8InWebM});
    DestroyImmediate(asset);
    EXPECT_EQ(PlayToTheEnd(*player), OneToTwelve());
}

TEST_F(VideoPlayerTest, BuildsTheShaderOfEachLayout) {
    const auto mesh = AddMeshPlayer();
    ASSERT_EQ(mesh->PlayVideo(VideoAsset({}), PlayAlphaType::RightSide, false), 0);
    EXPECT_EQ(mesh->VideoMaterial()->GetShader()->Name(), "VireoVideo/YUV420P_3D_Alpha_Right");
    // Changing the alpha type during play swaps the shader at once, with no new PlayVideo and no
    // step between.
    mesh->SetAlphaType(PlayAlphaType::ChromaKey);
    EXPECT_EQ(mesh->VideoMaterial()->GetShader()->Name(), "VireoVideo/YUV420P_3D_ChromaKey");

    const auto image = AddImagePlayer();
    EXPECT_FLOAT_EQ(image->GetChromaKeyCutoff(), 0.2f);
    ASSERT_EQ(image->PlayVideo(VideoAsset({}), PlayAlphaType::ChromaKey, false), 0);
    // The cutoff is limited to 1, so 1.5 reads back as 1. Once the type is no longer ChromaKey,
    // the getter answers the initial 0.2 again.
    image->SetChromaKeyCutoff(1.5f);
    EXPECT_FLOAT_EQ(image->GetChromaKeyCutoff(), 1.0f);
    image->SetAlphaType(PlayAlphaType::None);
    EXPECT_FLOAT_EQ(image->GetChromaKeyCutoff(), 0.2f);
}

/// The software decoder, but a decode may be held as long as the test likes, keeping a lock that stopping the
/// decoder takes too, as a long decode keeps the codec lock. A stop that meets the lock lets the decode go,
/// so that the test ends either way, and says so.
class SlowedDecoder final : public IVireoDecoder {
public:
    // Shared between decoder and test because it must outlive the decoder: the destructor writes
    // to it, and the test reads it afterwards. The fields are atomic since the two sides run on
    // different threads.
    struct Probe {
        std::atomic<bool> inside = false;
        std::atomic<bool> stopWaited = false;
        std::atomic<bool> freed = false;
        std::atomic<bool> freedOnMain = false;
    };

    explicit SlowedDecoder(std::shared_ptr<Probe> probe) : m_probe(std::move(probe)) {}
    ~SlowedDecoder() override {
        // Written before freed, so whoever sees freed as true also sees the final value here.
        m_probe->freedOnMain = std::this_thread::get_id() == m_mainThread;
        m_probe->freed = true;
    }

    // Takes effect at the next DecodeNextFrame; a decode already past the check runs on.
    void Hold() { m_held = true; }
    void Release() {
        {
            // The flag is changed under the gate's lock so that a decode about to sleep cannot
            // miss it between testing m_open and waiting. The gate is never shut again, so later
            // decodes pass straight through.
            const std::lock_guard lock(m_gateLock);
            m_open = true;
        }
        m_gate.notify_all();
    }

    int DecodeNextFrame() override {
        // Held for the whole decode, the wait at the gate included. Once inside is true, a stop or
        // a seek from another thread is certain to find the lock taken.
        const std::lock_guard busy(m_busy);
        if (m_held) {
            m_probe->inside = true;
            std::unique_lock lock(m_gateLock);
            m_gate.wait(lock, [this] { return m_open; });
        }
        return m_inner.DecodeNextFrame();
    }
    void InternalStop() override {
        // If a decode has the lock, the gate must be opened before blocking on it. The held decode
        // gives up m_busy only after passing the gate, so the two threads would otherwise wait for
        // each other for ever.
        if (!m_busy.try_lock()) {
            m_probe->stopWaited = true;
            Release();
            m_busy.lock();
        }
        m_inner.InternalStop();
        m_busy.unlock();
    }
    void SeekToFrame(std::int64_t frame) override {
        // Waits for a running decode as a stop does, but does not open the gate: against a held
        // decode it blocks until Release is called.
        const std::lock_guard busy(m_busy);
        m_inner.SeekToFrame(frame);
    }

    // The remaining calls go straight to the inner decoder without m_busy, so a decode held at the
    // gate does not block them.
    void AddFirstFrameDecoded(FirstFrameHandler handler) override { m_inner.AddFirstFrameDecoded(handler); }
    void RemoveFirstFrameDecoded(const FirstFrameHandler& handler) override {
        m_inner.RemoveFirstFrameDecoded(handler);
    }
    std::int64_t FrameCount() const override { return m_inner.FrameCount(); }
    double FrameInterval() const override { return m_inner.FrameInterval(); }
    std::string CodecName() const override { return m_inner.CodecName(); }
    std::int64_t Duration() const override { return m_inner.Duration(); }
    std::int64_t DecodedFrameIndex() const override { return m_inner.DecodedFrameIndex(); }
    const AVFrame* VideoFrame() const override { return m_inner.VideoFrame(); }
    bool IsLooping() const override { return m_inner.IsLooping(); }
    void SetIsLooping(bool looping) override { m_inner.SetIsLooping(looping); }
    int Init(std::shared_ptr<const std::string> fileData, std::int64_t beginFrameIndex,
             bool syncDecodeFirstFrame, bool fastDecode) override {
        return m_inner.Init(std::move(fileData), beginFrameIndex, syncDecodeFirstFrame, fastDecode);
    }
    int InternalPlay(std::int64_t beginFrameIndex, bool syncDecodeFirstFrame) override {
        return m_inner.InternalPlay(beginFrameIndex, syncDecodeFirstFrame);
    }
    void Seek(double ms) override { m_inner.Seek(ms); }
    void Pause(bool pause) override { m_inner.Pause(pause); }
    const std::atomic<std::int64_t>& GetDecodedFrameIndexRef() const override {
        return m_inner.GetDecodedFrameIndexRef();
    }
    int GetDecoderStatus() const override { return m_inner.GetDecoderStatus(); }
    void CopyFrameDataToTextures(const VideoTextures& textures) override {
        m_inner.CopyFrameDataToTextures(textures);
    }
    void ApplyTextures(const VideoTextures& textures) override { m_inner.ApplyTextures(textures); }
    int InitStreaming(std::int64_t totalFileSize, int chunkSize) override {
        return m_inner.InitStreaming(totalFileSize, chunkSize);
    }
    int PrepareStreaming(std::int64_t beginFrameIndex, bool syncDecodeFirstFrame, bool fastDecode) override {
        return m_inner.PrepareStreaming(beginFrameIndex, syncDecodeFirstFrame, fastDecode);
    }
    void SetStreamMemoryLimit(int maxMemoryMB) override { m_inner.SetStreamMemoryLimit(maxMemoryMB); }
    bool WriteStreamChunk(int chunkIndex, const char* data, int dataSize) override {
        return m_inner.WriteStreamChunk(chunkIndex, data, dataSize);
    }
    bool IsStreamWaitingForData() const override { return m_inner.IsStreamWaitingForData(); }
    std::int64_t GetStreamWaitingPosition() const override { return m_inner.GetStreamWaitingPosition(); }
    int GetStreamWaitingSize() const override { return m_inner.GetStreamWaitingSize(); }
    bool IsStreamChunkDownloaded(int chunkIndex) const override {
        return m_inner.IsStreamChunkDownloaded(chunkIndex);
    }
    int GetStreamChunksInMemory() const override { return m_inner.GetStreamChunksInMemory(); }
    std::int64_t GetStreamReadPosition() const override { return m_inner.GetStreamReadPosition(); }
    std::int64_t EstimateByteOffsetForFrame(std::int64_t frameIndex) override {
        return m_inner.EstimateByteOffsetForFrame(frameIndex);
    }
    std::int64_t EstimateByteOffsetForTime(double timeMs) override {
        return m_inner.EstimateByteOffsetForTime(timeMs);
    }

private:
    std::shared_ptr<Probe> m_probe;
    // Taken on the thread that builds the decoder, which has to be the test's own thread for
    // freedOnMain to mean anything.
    const std::thread::id m_mainThread = std::this_thread::get_id();
    VireoSoftwareDecoder m_inner;
    // Serialises decode, seek and stop. The separate m_gateLock guards only m_open, so Release can
    // be called while a decode holds this one.
    std::mutex m_busy;
    std::atomic<bool> m_held = false;
    std::mutex m_gateLock;
    std::condition_variable m_gate;
    bool m_open = false;
};

/// Gives up on a decode thread at once, with the slowed decoder.
class VideoPlayerGivingUp : public VideoPlayerTest {
protected:
    VideoPlayerGivingUp() {
        VireoVideoDecoderBase::softwareDecoderFactory = [this] {
            // Every decoder gets a fresh probe and m_probe follows the newest, so a test that goes
            // on to play again must keep its own copy.
            auto decoder =
                std::make_shared<SlowedDecoder>(m_probe = std::make_shared<SlowedDecoder::Probe>());
            m_decoder = decoder;
            return decoder;
        };
        VireoVideoDecoderBase::decodeThreadWait = std::chrono::milliseconds(0);
    }
    // The factory and the wait are static and shared by all players, so they are set back here, or
    // tests that run later in the process would get slowed decoders and no wait.
    ~VideoPlayerGivingUp() override {
        VireoVideoDecoderBase::softwareDecoderFactory = [] {
            return std::make_shared<VireoSoftwareDecoder>();
        };
        VireoVideoDecoderBase::decodeThreadWait = std::chrono::milliseconds(1000);
    }

    // Weak, because a strong pointer would make the fixture a holder and the decode thread could
    // no longer be the last one to let go.
    std::weak_ptr<SlowedDecoder> m_decoder;
    std::shared_ptr<SlowedDecoder::Probe> m_probe;
};

TEST_F(VideoPlayerGivingUp, LeavesADecodeThatOutlastsTheStopToItsThreadWhichFreesTheDecoder) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "stopped");
        const auto player = AddMeshPlayer();
        ASSERT_EQ(player->PlayVideo(VideoAsset({.kind = VideoKind::H264InMp4}), PlayAlphaType::None, true),
                  0);
        // Looping on the first frame has the thread seek after each decode.
        player->SetLoopingFrame(1, 1);
        Step(5, 0.04);
        const std::shared_ptr<SlowedDecoder::Probe> probe = m_probe;
        m_decoder.lock()->Hold();
        // From here the thread sits inside a decode with m_busy held, which is the state the stop
        // or the destruction has to cope with.
        ASSERT_TRUE(StepUntil([&] { return probe->inside.load(); }, 0.04));

        if (destroy)
            DestroyImmediate(player->Owner());
        else
            player->Stop();
        EXPECT_FALSE(probe->stopWaited) << "the stop waited for the decode";
        // The abandoned thread is still counted and its decoder is still alive, since the decode
        // has not returned.
        EXPECT_EQ(VideoThreadOwner::Count(), 1u);
        EXPECT_FALSE(probe->freed);

        m_decoder.lock()->Release();
        ASSERT_TRUE(Testing::WaitUntil([] { return VideoThreadOwner::Count() == 0; }));
        // Checked without a further wait, so the decoder has to be freed before the count drops to
        // 0.
        EXPECT_TRUE(probe->freed);
        EXPECT_FALSE(probe->freedOnMain) << "the thread is the decoder's last holder";
        if (destroy)
            continue;
        EXPECT_FALSE(player->IsPlaying());
        Step(3, 0.04);
        EXPECT_EQ(m_completed, 0);
        // A player that gave up on its thread can start a new one and show frames again.
        ASSERT_EQ(player->PlayVideo(VideoAsset({}), PlayAlphaType::None, true), 0);
        EXPECT_TRUE(StepUntil([&] { return player->PlayFrameIndex() >= 3; }, 0.04));
        player->Stop();
    }
}

TEST_F(VideoPlayerTest, EndsOrLoopsWhereTheFileEndsThoughTheContainerRunsLonger) {
    struct Row {
        VideoKind kind;
        double kept;
    };
    // With 1 kept, the sound outlasts the 24 pictures, so the container's length lies beyond the
    // last frame. With 0.6 kept, the file itself breaks off early.
    for (const Row row :
         {Row{VideoKind::H264InTs, 1}, Row{VideoKind::Vp9InWebM, 1}, Row{VideoKind::H264InMp4, 0.6},
          Row{VideoKind::H264InTs, 0.6}, Row{VideoKind::Vp9InWebM, 0.6}}) {
        const std::string file = Testing::CutShort(
            Testing::MakeVideo({.kind = row.kind, .frames = 24, .audioSeconds = 1.5}), row.kept);
        for (const bool threaded : {false, true}) {
            SCOPED_TRACE(Format("{0}, {1} kept, {2}", Testing::NameOf(row.kind), row.kept,
                                threaded ? "threaded" : "in the frame"));
            // The rounds share one fixture, and PlayToTheEnd would stop at once on the count left
            // by the round before.
            m_completed = 0;
            const auto player = AddMeshPlayer();
            player->SetLooping(false);
            ASSERT_EQ(player->PlayVideo(Asset::Create<TextAsset>(file), PlayAlphaType::None, threaded), 0);
            const std::vector<std::int64_t> shown = PlayToTheEnd(*player);
            ASSERT_FALSE(shown.empty());
            // Where a shortened file ends is not fixed, so the last frame shown sets the expected
            // length: if it is 14, the list must be 1 to 14 without a gap. The check for more than
            // 5 rules out an early end.
            std::vector<std::int64_t> expected(shown.back());
            std::iota(expected.begin(), expected.end(), 1);
            EXPECT_EQ(shown, expected);
            EXPECT_GT(shown.back(), 5);
            EXPECT_EQ(m_completed, 1);

            // Turning looping on after the end sends the player back to frame 1 without a new
            // PlayVideo, and the completion count stays at 1.
            player->SetLooping(true);
            EXPECT_TRUE(StepUntil([&] { return player->PlayFrameIndex() == 1; }, 0.04))
                << "loops from the end";
            EXPECT_EQ(m_completed, 1);
            DestroyImmediate(player->Owner());
        }
    }
}

// Adds nothing to the fixture; it gives these threaded tests a suite name of their own.
class VideoPlayerThreaded : public VideoPlayerTest {};

TEST_F(VideoPlayerThreaded, GoesOnAfterAPauseAndAfterTheEndWhenLoopingIsTurnedOn) {
    const auto player = AddMeshPlayer();
    player->SetLooping(false);
    ASSERT_EQ(player->PlayVideo(VideoAsset({}), PlayAlphaType::None, true), 0);
    ASSERT_TRUE(StepUntil([&] { return player->PlayFrameIndex() >= 3; }, 0.04));
    player->Pause();
    // Read after Pause, so the five steps that follow must leave exactly this frame up, whichever
    // one the thread had reached.
    const std::int64_t paused = player->PlayFrameIndex();
    Step(5, 0.04);
    EXPECT_EQ(player->PlayFrameIndex(), paused);
    player->Resume();
    ASSERT_TRUE(StepUntil([&] { return m_completed == 1; }, 0.04));
    EXPECT_EQ(player->PlayFrameIndex(), 12);
    player->SetLooping(true);
    EXPECT_TRUE(StepUntil([&] { return player->PlayFrameIndex() < 12; }, 0.04)) << "it loops";
}

TEST_F(VideoPlayerThreaded, EndsItsThreadWhenDestroyedMidFrameOrMidSeek) {
    for (int round = 0; round < 6; ++round) {
        const auto player = AddMeshPlayer();
        ASSERT_EQ(player->PlayVideo(VideoAsset({.kind = VideoKind::H264InMp4}), PlayAlphaType::None, true),
                  0);
        // Over six rounds the step counts 0, 1 and 2 each meet both a seek and no seek: round 3
        // seeks with no step taken, round 4 takes one step without seeking.
        Step(round % 3, 0.04);
        if (round % 2)
            player->SeekToFrame(6);
        DestroyImmediate(player->Owner());
    }
    // Read with no wait, so each destruction must have ended its thread by the time it returns.
    EXPECT_EQ(VideoThreadOwner::Count(), 0u);
}

} // namespace
