/*
 * Plays a video from bytes in memory or from a stream, and copies its pictures into one texture
 * for each plane. A start makes a fresh m_state, which holds what is shared with the decode
 * thread, and a fresh m_course, which judges whether the next step is to show, to loop or to end.
 * OnUpdate then adds to a clock, takes a frame once an interval has passed, and leaves the upload
 * to OnLateUpdate. A streamed play first runs StartStream to fetch enough to open the file; later
 * reads and seeks ask the download manager for the chunks they lack. A stop must end the decode
 * thread before it stops the decoder.
 */
#include "game/media/video/VireoVideoDecoderBase.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "base/text/Format.h"
#include "base/threads/Sleep.h"
#include "engine/graphics/shading/Material.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/CoroutineProxy.h"
#include "game/media/video/VideoThreadOwner.h"
#include "game/media/video/VireoLogConfig.h"
#include "game/media/video/VireoSoftwareDecoder.h"
#include "game/media/video/VireoWorkerDecoder.h"
#include "game/media/video/stream/StreamCacheConfig.h"
#include "game/media/video/stream/StreamDownloadManager.h"

#include <chrono>

extern "C" {
#include <libavutil/frame.h>
}

namespace Game {
namespace {

const RegisterType<VireoVideoDecoderBase, Behaviour> registered("VireoVideoDecoderBase");

// A frame that falls due while the decode thread is still at it is waited for this long, so that it shows the
// moment it is ready rather than an engine frame later. A decode slower than that costs the engine one such
// wait for each frame, not one every engine frame.
constexpr auto kMostDisplayWait = std::chrono::milliseconds(4);
// The least time between two requests for missing chunks, in the unit of Time::Real();
// ThrottleBuffering keeps to it.
constexpr double kBufferingThrottle = 0.2;
// Counted in updates spent waiting for a seek's chunks: the request is made again at the 1st, the
// 301st and so on, and the log line below comes at the 1st, the 61st and so on.
constexpr int kSeekRepeatFrames = 300;
constexpr int kSeekLogFrames = 60;

using Manager = StreamDownloadManager;

// Looks at the chunks that the bytes from position to position + size touch. With chunks of 100,
// position 250 and size 100 mean chunks 2 and 3. A size of 0 counts as one byte, as otherwise a
// position on a chunk's first byte would check nothing and pass as held.
bool HoldsRange(const IVireoDecoder& decoder, std::int64_t position, int size, int chunkSize) {
    for (std::int64_t chunk = position / chunkSize; chunk * chunkSize < position + std::max(size, 1);
         ++chunk) {
        if (!decoder.IsStreamChunkDownloaded(static_cast<int>(chunk)))
            return false;
    }
    return true;
}

// A frame that says nothing of its range is taken to be limited, as most files are.
bool IsFullRange(const AVFrame& frame) {
    return frame.color_range == AVCOL_RANGE_JPEG || frame.format == AV_PIX_FMT_YUVJ420P;
}

} // namespace

// PlayVideo picks the decoder by this and UpdateDecodedInFrame picks its path by it, so it has to
// be set before a play and stay as it is until the stop. A change between them would drive one
// kind of decoder in the manner of the other.
bool VireoVideoDecoderBase::IsWCGame = false;
// Makes the decoder of streamed plays and of those from memory outside the worker case. It is
// called once for a start, so a replacement takes effect at the next one.
std::function<std::shared_ptr<IVireoDecoder>()> VireoVideoDecoderBase::softwareDecoderFactory = [] {
    return std::make_shared<VireoSoftwareDecoder>();
};
// How long StopDecodeThread waits for the thread to end before it hands it over. The stop blocks
// the engine's thread for up to this long.
std::chrono::milliseconds VireoVideoDecoderBase::decodeThreadWait{1000};

void VireoVideoDecoderBase::Describe(TypeBuilder<VireoVideoDecoderBase>& type) {
    type.Field<&VireoVideoDecoderBase::bytesFile>("bytesFile")
        .Field<&VireoVideoDecoderBase::_streamUrl>("_streamUrl")
        .Field<&VireoVideoDecoderBase::_alphaType>("_alphaType")
        .Field<&VireoVideoDecoderBase::autoPlayOnStart>("autoPlayOnStart")
        .Field<&VireoVideoDecoderBase::disableAutoSize>("disableAutoSize")
        .Field<&VireoVideoDecoderBase::_isLooping>("_isLooping")
        .Field<&VireoVideoDecoderBase::_playSpeed>("_playSpeed")
        .Field<&VireoVideoDecoderBase::_streamChunkSize>("_streamChunkSize")
        .Field<&VireoVideoDecoderBase::_streamInitialDownloadSize>("_streamInitialDownloadSize");
}

// Without this the destructor of the jthread would join with no limit on the wait, and a long
// decode would hold up the engine.
VireoVideoDecoderBase::~VireoVideoDecoderBase() {
    StopDecodeThread();
}

void VireoVideoDecoderBase::Log(std::string_view message) {
    VireoLogConfig::Log("VideoDecoderBase", message);
}

void VireoVideoDecoderBase::LogWarning(std::string_view message) {
    VireoLogConfig::LogWarning("VideoDecoderBase", message);
}

void VireoVideoDecoderBase::LogError(std::string_view message) {
    VireoLogConfig::LogError("VideoDecoderBase", message);
}

const AVFrame* VireoVideoDecoderBase::VideoFrame() const {
    return m_state->decoder ? m_state->decoder->VideoFrame() : nullptr;
}

int VireoVideoDecoderBase::PlayVideo(Handle<TextAsset> fileData, PlayAlphaType playAlpha,
                                     bool multithreadedDecode, std::int64_t beginFrameIndex,
                                     bool syncDecodeFirstFrame, bool fastDecode) {
    // The answers differ: -1 means that nothing could be started, while a play or a start already
    // under way gives 0 and is left as it is. To replace a running video it must be stopped first,
    // as ChangeVideoSync does.
    if (_isDestroying) {
        LogWarning("PlayVideo: 组件正在销毁，取消播放");
        return -1;
    }
    if (!fileData)
        return -1;
    if (m_state->playing || IsStarting())
        return 0;

    // A state is used for one play. A late first-frame signal or a given-up thread of the play
    // before writes to the old one and cannot disturb this play.
    m_state = std::make_shared<VideoPlayState>();
    m_course = {};
    _timeAccumulated = 0;
    _alphaType = playAlpha;
    _isMultithreadedDecode = multithreadedDecode;
    if (IsWCGame) {
        OnDisableRenderTarget();
        m_state->decoder = std::make_shared<VireoWorkerDecoder>();
        m_state->decoder->SetIsLooping(_isLooping);
        Log(Format("[PlayWithData] 创建新的微信小游戏Worker解码器 (静态检测: {0}, 循环播放: {1})", IsWCGame,
                   _isLooping));
    } else {
        // The target may be shown in advance only because Init decodes the first frame and it is
        // displayed further down. Otherwise it stays hidden until HandleFirstFrameDecoded has a
        // picture for it.
        if (syncDecodeFirstFrame)
            OnEnableRenderTarget();
        else
            OnDisableRenderTarget();
        m_state->decoder = softwareDecoderFactory();
        Log(Format("[PlayWithData] 使用软件解码器 (静态检测: {0})", IsWCGame));
    }

    _needInitTexture = true;
    // The handler only raises a flag, as the first frame may be decoded on the decode thread,
    // where textures must not be touched; OnUpdate picks the flag up. The pointer is weak so that
    // the handler, which the player keeps after a stop, does not keep the finished state alive.
    m_firstFrameHandler = [weak = std::weak_ptr(m_state)] {
        if (const auto state = weak.lock())
            state->pendingFirstFrame = true;
    };
    m_state->decoder->AddFirstFrameDecoded(m_firstFrameHandler);
    bytesFile = fileData;
    const int result =
        m_state->decoder->Init(fileData->SharedBytes(), beginFrameIndex, syncDecodeFirstFrame, fastDecode);
    CopyFromDecoder(beginFrameIndex);
    if (result != 0)
        LogError(Format("DecodeNextFrame ret: {0}", result));
    OnUpdateRenderTargetSize();
    // The frame is uploaded at once rather than in OnLateUpdate, so the picture is already in the
    // textures when the event's handlers run.
    if (syncDecodeFirstFrame) {
        DisplayFrame(true);
        RaiseGuarded(OnFirstFrameRendered);
    }
    // Last, because from here on the decode thread may use the decoder, while the steps above read
    // its values and its frame without coordination.
    BeginPlay(multithreadedDecode);
    return result;
}

// The player keeps its own copies, so they can still be read after a stop has let the decoder go.
// The interval also goes to the state, the part that the decode thread can see. It needs a decoder
// that has been opened.
void VireoVideoDecoderBase::CopyFromDecoder(std::int64_t beginFrameIndex) {
    const IVireoDecoder& decoder = *m_state->decoder;
    _frameCount = decoder.FrameCount();
    m_course.Begin(beginFrameIndex, decoder.FrameCount(), decoder.IsFrameCountEstimated());
    _duration = decoder.Duration();
    _frameInterval = m_state->frameInterval = decoder.FrameInterval();
    _codecName = decoder.CodecName();
}

void VireoVideoDecoderBase::BeginPlay(bool multithreadedDecode) {
    // The flags are set before the thread is made, so it cannot start on a state that still says
    // stopped or paused. A pause asked for while a stream was loading is lifted here too.
    m_waitedInVain = false;
    m_state->pause = false;
    m_state->playing = true;
    if (multithreadedDecode) {
        // The decoder's index is read and offered while there is no thread yet, so no decode can
        // be changing it.
        m_state->Offer(0, m_state->decoder->DecodedFrameIndex());
        // The thread gets its own shares of the state and the decoder and no pointer to the
        // player, so one that is given up on can outlive the component. The decoder is moved on
        // into the run, which leaves no second share in the closure.
        _decodeThread =
            std::jthread([state = m_state, decoder = m_state->decoder](std::stop_token stop) mutable {
                state->RunDecodeThread(stop, std::move(decoder));
            });
    }
}

int VireoVideoDecoderBase::PlayVideoSync(Handle<TextAsset> fileData, PlayAlphaType playAlpha,
                                         bool multithreadedDecode, std::int64_t beginFrameIndex,
                                         bool syncDecodeFirstFrame, bool fastDecode) {
    // PlayVideo would refuse a null file as well, but the log line after it reads the file's name.
    if (!fileData) {
        LogError("没有提供有效的视频源");
        return -1;
    }
    const int result = PlayVideo(fileData, playAlpha, multithreadedDecode, beginFrameIndex,
                                 syncDecodeFirstFrame, fastDecode);
    Log("同步切换到视频资源: " + fileData->Name());
    if (result != 0)
        LogError(Format("同步播放视频失败，错误码: {0}", result));
    return result;
}

bool VireoVideoDecoderBase::ChangeVideo(Handle<TextAsset> fileData, PlayAlphaType playAlpha,
                                        bool multithreadedDecode, std::int64_t beginFrameIndex,
                                        bool syncDecodeFirstFrame, bool fastDecode) {
    if (!syncDecodeFirstFrame)
        OnDisableRenderTarget();
    return ChangeVideoSync(fileData, playAlpha, multithreadedDecode, beginFrameIndex, syncDecodeFirstFrame,
                           fastDecode);
}

// Stops, then plays, and answers true only for a result of 0. An exception from either step is
// logged and becomes false, so callers need to test just the answer.
bool VireoVideoDecoderBase::ChangeVideoSync(Handle<TextAsset> fileData, PlayAlphaType playAlpha,
                                            bool multithreadedDecode, std::int64_t beginFrameIndex,
                                            bool syncDecodeFirstFrame, bool fastDecode) {
    try {
        Log("开始同步切换视频");
        StopVideoSync();
        const int result = PlayVideoSync(fileData, playAlpha, multithreadedDecode, beginFrameIndex,
                                         syncDecodeFirstFrame, fastDecode);
        if (result != 0) {
            LogError(Format("同步播放视频失败，错误码: {0}", result));
            return false;
        }
        Log("同步切换视频完成");
        return true;
    } catch (const std::exception& error) {
        LogError(std::string("同步切换视频异常: ") + error.what());
        return false;
    }
}

// The decode thread is joined inside the stop, so the wait here always ends at once.
void VireoVideoDecoderBase::StopVideoSync() {
    // Both steps come before the test of the playing flag: a stream still loading is not playing
    // yet, and without the cancel it would start up after the stop.
    OnDisableRenderTarget();
    CancelStart();
    if (!m_state->playing)
        return;
    InternalStop();
    int steps = 0;
    while (m_state->playing && steps < 1000) {
        SleepFor(0.001, {});
        ++steps;
    }
    if (m_state->playing)
        LogWarning("同步停止视频超时，继续执行后续操作");
    else
        Log(Format("视频同步停止完成，等待了 {0} 次循环", steps));
}

// A file goes before an address. PlayVideo stores the file it is given, while PlayStreamVideo
// stores neither, so Play after a stream returns to whatever these two fields hold. The first
// frame is decoded within the call and the later ones on the thread.
void VireoVideoDecoderBase::Play() {
    if (bytesFile)
        PlayVideo(bytesFile, _alphaType, true, 1, true, true);
    else if (!_streamUrl.empty())
        PlayStreamVideo(_streamUrl, _alphaType, true, 1, true, true);
}

// The cancel deals with a stream that is still loading, the second call with a play that has
// begun; each does nothing in the other's case.
void VireoVideoDecoderBase::Stop() {
    CancelStart();
    InternalStop();
}

void VireoVideoDecoderBase::Pause() {
    m_state->pause = true;
    if (m_state->decoder)
        m_state->decoder->Pause(true);
}

// The flag is cleared before the wake, as a thread that woke to a set flag would go back to
// waiting.
void VireoVideoDecoderBase::Resume() {
    m_state->pause = false;
    m_state->Wake();
    if (m_state->decoder)
        m_state->decoder->Pause(false);
}

template <class Move>
void VireoVideoDecoderBase::SeekDecoder(Move seek) {
    // Seek, SeekToFrame and LoopToBegin all go through here. The state runs the move between two
    // decodes, so the decoder does not jump while the thread is inside one. The course is told
    // afterwards, and the wait for a due frame is allowed again, as the frame now expected is a
    // new one.
    IVireoDecoder& decoder = *m_state->decoder;
    m_state->SeekBetweenDecodes([&] { seek(decoder); });
    m_course.Sought();
    m_waitedInVain = false;
}

void VireoVideoDecoderBase::Seek(double ms) {
    if (m_state->decoder)
        SeekDecoder([ms](IVireoDecoder& decoder) { decoder.Seek(ms); });
}

void VireoVideoDecoderBase::SeekToFrame(std::int64_t frame) {
    if (m_state->decoder)
        SeekDecoder([frame](IVireoDecoder& decoder) { decoder.SeekToFrame(frame); });
}

// Before the first picture the type is just stored, and InitTextures builds the material from it
// later. Afterwards the material is rebuilt at once, and the applied type is noted so that the
// next play with the same textures does not build it again. The size follows because a side that
// carries alpha halves it.
void VireoVideoDecoderBase::SetAlphaType(PlayAlphaType type) {
    _alphaType = type;
    if (_textures[0]) {
        OnUpdateMaterial();
        _lastAppliedAlphaType = type;
        OnUpdateRenderTargetSize();
    }
}

// Skips a type that is already set, whereas SetAlphaType rebuilds the material even then.
void VireoVideoDecoderBase::SetAlphaTypeProperty(PlayAlphaType type) {
    if (type != _alphaType)
        SetAlphaType(type);
}

// The worker decoder loops by itself and has to be told; for the others the course is asked with
// the current value at each step. Turning looping on also lifts a pause, which lets a video that
// stopped at its end go on, but it lifts one made by a script just as well.
void VireoVideoDecoderBase::SetLooping(bool loop) {
    _isLooping = loop;
    if (IsWCGame && m_state->decoder)
        m_state->decoder->SetIsLooping(loop);
    if (loop && m_state->pause)
        Resume();
}

// The range lies in m_course, which a start replaces, so it has to be set after the play has been
// started.
void VireoVideoDecoderBase::SetLoopingFrame(std::int64_t begin, std::int64_t end) {
    m_course.SetLoopRange(begin, end);
}

// A streamed count may be an estimate that the decoder corrects as it reads and settles at the end of the
// file; a loop end set by a script stays.
void VireoVideoDecoderBase::FollowFrameCount() {
    const IVireoDecoder& decoder = *m_state->decoder;
    _duration = decoder.Duration();
    _frameCount = decoder.FrameCount();
    m_course.FollowCount(_frameCount, decoder.IsFrameCountEstimated());
}

// The first frame is handled before the pause is looked at, so a video paused early still shows
// its picture. Paused time does not reach the clock, as the test comes before the addition.
void VireoVideoDecoderBase::OnUpdate() {
    if (_isDestroying)
        return;
    VideoPlayState& state = *m_state;
    if (state.pendingFirstFrame.exchange(false))
        HandleFirstFrameDecoded();
    if (state.pause || !state.playing)
        return;
    // Speed changes how fast the clock fills, not the interval: at speed 2 an update of 0.016 adds
    // 0.032, so an interval of 0.04 is over in two updates instead of three.
    _timeAccumulated += Time::Delta() * _playSpeed;
    // A true answer means that the seek's chunks are still missing. Nothing is decoded meanwhile,
    // since that would show frames from before the seek.
    if (_isStreamingMode && _pendingSeekActive && TryFlushPendingSeek())
        return;
    if (_isMultithreadedDecode)
        UpdateThreaded();
    else
        UpdateDecodedInFrame();
}

// The thread decodes one answer ahead; what each means is decided here, as in the frame update.
void VireoVideoDecoderBase::UpdateThreaded() {
    // Feeds the download first, then does nothing until the shown frame has had its interval. The
    // course is asked last in that test because asking may loop or complete the video, which must
    // not happen while the last frame still has time left.
    VideoPlayState& state = *m_state;
    if (_isStreamingMode)
        StreamBufferingThreaded();
    if (_timeAccumulated < _frameInterval || !GoOnFromTheShownFrame())
        return;
    state.LetDecode();
    // The flag limits this to one wait for a frame: it is set when the wait runs out and cleared
    // when a frame comes or a seek is made. With a decode of 20 ms and updates of 5 ms, one update
    // waits 4 ms and the following ones go on at once.
    if (state.hasFrameReady == 0 && state.producing && !m_waitedInVain)
        m_waitedInVain = !state.WaitForFrame(kMostDisplayWait);
    if (state.hasFrameReady >= 1) {
        m_waitedInVain = false;
        // Before the judgement, so that the end is judged by the newest count and not by an
        // earlier estimate.
        FollowFrameCount();
        // A loop's seek or an end leaves nothing to take: the thread waits for the seek, or for a resume to
        // have the same answer judged again.
        TakeDecoded(state.readyResult, state.readyFrame,
                    [&] { state.TakeFrame(!m_course.WaitsBeforeNext()); });
    }
    CapClock();
}

void VireoVideoDecoderBase::UpdateDecodedInFrame() {
    IVireoDecoder& decoder = *m_state->decoder;
    // The worker is asked at each update, with no test of the clock, and a frame is taken whenever
    // it answers 0. The empty function stands for the hand-back to the decode thread, which has no
    // part in this path.
    if (IsWCGame) {
        if (decoder.DecodeNextFrame() == 0)
            TakeDecoded(0, decoder.DecodedFrameIndex(), [] {});
        return;
    }
    if (_timeAccumulated < _frameInterval || !GoOnFromTheShownFrame())
        return;
    // Decoding here happens on the thread that also delivers the chunks, so a read that waited for
    // one would wait forever. The chunks are therefore looked at before the decode, and the frame
    // is left for a later update if one is missing.
    if (_isStreamingMode && !StreamLookAhead())
        return;
    const int result = decoder.DecodeNextFrame();
    // A result of 10 goes no further than this: no frame is shown and no interval is taken off the
    // clock, so the decode is tried again at a following update while the data is fetched.
    if (result == 10 && _isStreamingMode) {
        NoteHold(true);
        HandleStreamBuffering();
    }
    FollowFrameCount();
    // The file may end before the frame count says, as when the sound track outlasts the picture.
    if (result == 0 || result == 4)
        TakeDecoded(result, decoder.DecodedFrameIndex(), [] {});
    CapClock();
}

bool VireoVideoDecoderBase::GoOnFromTheShownFrame() {
    // True means that the caller may decode now. That holds after a loop too, as the decoder then
    // stands at the loop's begin; after an end the play is paused, so the caller has to leave.
    switch (m_course.BeforeNext(_isLooping)) {
    case VideoPlayCourse::Step::Show:
        return true;
    case VideoPlayCourse::Step::Loop:
        LoopToBegin();
        return true;
    case VideoPlayCourse::Step::End:
        Complete();
        return false;
    }
    return false;
}

// `taken` runs once the frame is shown, before any event, whose handlers may seek.
template <class Taken>
void VireoVideoDecoderBase::TakeDecoded(int result, std::int64_t frame, Taken taken) {
    switch (m_course.Judge(result, frame, _isLooping)) {
    case VideoPlayCourse::Step::Show:
        // One interval is taken off rather than the clock set to zero, so the remainder counts for
        // the next frame: 0.05 with an interval of 0.04 leaves 0.01. A loop takes nothing off,
        // which makes the first frame after it due at once.
        _timeAccumulated -= _frameInterval;
        DisplayFrame(false);
        taken();
        NoteHoldOver();
        break;
    case VideoPlayCourse::Step::Loop:
        LoopToBegin();
        break;
    case VideoPlayCourse::Step::End:
        Complete();
        break;
    }
}

void VireoVideoDecoderBase::LoopToBegin() {
    // Read before the seek, because SeekDecoder tells the course of the move.
    const std::int64_t begin = m_course.LoopBegin();
    SeekDecoder([begin](IVireoDecoder& decoder) { decoder.SeekToFrame(begin); });
}

// The last frame stays in sight, and a seek, a resume or looping turned on goes on from there.
void VireoVideoDecoderBase::Complete() {
    // The pause comes before the event, so a handler that seeks and resumes is not paused again
    // afterwards.
    Pause();
    RaiseGuarded(OnPlayCompleted);
}

// After a stall the clock holds one interval, so the next frame shows at once and the following ones at the
// normal pace.
void VireoVideoDecoderBase::CapClock() {
    // With an interval of 0.04, a clock of 0.5 falls to 0.04, while one of 0.1 is left alone and
    // caught up at one frame an update. Without the cap a long stall would be followed by a burst
    // of frames at the engine's rate.
    if (_timeAccumulated > 3 * _frameInterval)
        _timeAccumulated = _frameInterval;
}

void VireoVideoDecoderBase::DisplayFrame(bool applyImmediately) {
    const std::shared_ptr<IVireoDecoder>& decoder = m_state->decoder;
    const AVFrame* frame = decoder ? decoder->VideoFrame() : nullptr;
    // There may be no frame yet, and libavutil gives a negative line size to a picture stored
    // bottom up, for which no texture could be made. The course is not told of such a frame, as
    // nothing was shown.
    if (!frame || frame->linesize[0] <= 0 || frame->height <= 0)
        return;
    // There are three cases. Textures of another size are made anew together with the material. On
    // the first frame of a play whose size fits, the textures stay, and the material is built
    // again only if the alpha type has changed since. Other frames change neither.
    if (!TexturesMatch(*frame)) {
        InitTextures();
        _lastAppliedAlphaType = _alphaType;
        _needInitTexture = false;
    } else if (_needInitTexture) {
        if (_alphaType != _lastAppliedAlphaType) {
            OnInitMaterial();
            _lastAppliedAlphaType = _alphaType;
        }
        _needInitTexture = false;
    }
    // InitTextures has just noted the range of new textures, so this acts only where the textures
    // were kept.
    FollowColourRange(*frame);
    // The copy fills the textures' own data and ApplyTextures makes it visible. Outside an
    // immediate display the second step is left to OnLateUpdate by way of the flag; an immediate
    // one clears the flag, or the same frame would be applied twice.
    decoder->CopyFrameDataToTextures(_textures);
    if (applyImmediately) {
        decoder->ApplyTextures(_textures);
        _needApplyTexture = false;
    } else {
        _needApplyTexture = true;
    }
    // With a decode thread the index may be written while it is read here, hence the load through
    // the decoder's shared reference.
    m_course.Shown(_isMultithreadedDecode ? decoder->GetDecodedFrameIndexRef().load()
                                          : decoder->DecodedFrameIndex());
}

// Any plane's line size may change between frames, not only the picture's size.
bool VireoVideoDecoderBase::TexturesMatch(const AVFrame& frame) const {
    // The chroma planes have half the rows. The rule must stay the same as in InitTextures, or
    // textures just made would not match and would be made again at each frame.
    const int rows[3] = {frame.height, frame.height / 2, frame.height / 2};
    for (int plane = 0; plane < TextureCount; ++plane) {
        const Handle<Texture2D>& texture = _textures[plane];
        if (!texture || texture->Width() != frame.linesize[plane] ||
            texture->Height() != std::max(rows[plane], 1))
            return false;
    }
    // The line size alone does not tell two videos apart: widths of 1270 and 1280 may both be
    // padded to lines of 1280, yet the part of the texture to show differs.
    return _videoValidWidth == frame.width;
}

void VireoVideoDecoderBase::InitTextures() {
    // DisplayFrame has made sure of the decoder and its frame before it calls this.
    const AVFrame& frame = *m_state->decoder->VideoFrame();
    DestroyTextures();
    const int rows[3] = {frame.height, frame.height / 2, frame.height / 2};
    for (int plane = 0; plane < TextureCount; ++plane) {
        // A texture is as wide as a whole line, padding included, and holds one byte for each
        // pixel. What lies beyond the picture is kept out of sight later by the ratio of the valid
        // width to the line's.
        _textures[plane] = Asset::Create<Texture2D>(std::max(frame.linesize[plane], 1),
                                                    std::max(rows[plane], 1), TextureFormat::Alpha8);
        // Sampling at an edge must not blend in the pixels of the opposite one, as a wrapping
        // texture would.
        _textures[plane]->wrapMode = WrapMode::Clamp;
        _textures[plane]->SetName(Format("{0} plane {1}", Owner().Name(), plane));
    }
    // These and the range are set before the hooks run: MakeMaterial reads the widths and the
    // range, and the UI player computes its visible part from the two widths.
    _videoValidWidth = frame.width;
    _videoWidth = frame.linesize[0];
    _videoHeight = frame.height;
    _fullRange = IsFullRange(frame);
    OnInitMaterial();
    OnUpdateRenderTargetSize();
}

// A video of the other range, or a frame of it within a video, needs the material of that range.
void VireoVideoDecoderBase::FollowColourRange(const AVFrame& frame) {
    if (IsFullRange(frame) == _fullRange)
        return;
    // There are just two ranges, so a difference means the other one. Without textures there is no
    // material to rebuild, and the flag alone is enough for the one made later.
    _fullRange = !_fullRange;
    if (_textures[0])
        OnUpdateMaterial();
}

// The tiling takes a coordinate of the Y texture to one of each chroma texture, whose padded lines need not
// be half as long.
Handle<Material> VireoVideoDecoderBase::MakeMaterial(std::string_view suffix, std::string_view module) const {
    // The shader is looked up by a name put together at run time, so renaming a shader breaks this
    // without an error when building; the log line further down is the one sign of it. The ending
    // for the alpha type has to come after the suffix.
    std::string name = "VireoVideo/YUV420P";
    name += suffix;
    if (_alphaType == PlayAlphaType::RightSide)
        name += "_Alpha_Right";
    else if (_alphaType == PlayAlphaType::BottomSide)
        name += "_Alpha_Bottom";
    else if (_alphaType == PlayAlphaType::ChromaKey)
        name += "_ChromaKey";
    const Handle<Shader> shader = Shader::Find(name);
    if (!shader) {
        VireoLogConfig::LogError(module, "shader not found: " + name);
        return nullptr;
    }
    // Each call makes a new material and gives it to the caller; none is kept here. The first
    // texture must exist, as its size is read below.
    const auto material = Asset::Create<Material>(shader);
    material->SetFloat("_FullRange", _fullRange ? 1.0f : 0.0f);
    // With the alpha at the right the padding follows the second half, so the shader has to know
    // where the picture ends before it can find the middle. 1270 valid of 1280 gives about 0.992.
    if (_alphaType == PlayAlphaType::RightSide && _videoWidth > 0)
        material->SetFloat("_ValidWidthRatio",
                           static_cast<float>(_videoValidWidth) / static_cast<float>(_videoWidth));
    const float lumaWidth = static_cast<float>(_textures[0]->Width());
    const float lumaRows = static_cast<float>(_textures[0]->Height());
    // Only the chroma planes are set here; the Y plane reaches the shader as the texture of the
    // object that shows the video.
    for (int plane = 1; plane < TextureCount; ++plane) {
        const PropertyId property = plane == 1 ? "_UTex" : "_VTex";
        const Texture2D& chroma = *_textures[plane];
        material->SetTexture(property, _textures[plane]);
        // Pixel x of a Y line of 1280 lies at x / 1280, and its chroma sample at x / 2 in a line
        // of, say, 672, which is x / 1344. The scale is therefore 1280 / (2 * 672), about 0.952;
        // with unpadded chroma lines of 640 it is 1.
        material->SetTextureScale(
            Vector2(lumaWidth / (2.0f * chroma.Width()), lumaRows / (2.0f * chroma.Height())), property);
        material->SetTextureOffset(Vector2(0, 0), property);
    }
    return material;
}

void VireoVideoDecoderBase::OnLateUpdate() {
    // Read and cleared in one step, so a displayed frame is uploaded once, and updates without a
    // new frame cost nothing.
    if (!std::exchange(_needApplyTexture, false))
        return;
    if (m_state->decoder && _textures[0])
        DisplayFrameApply();
}

void VireoVideoDecoderBase::DisplayFrameApply() {
    m_state->decoder->ApplyTextures(_textures);
}

// The decode thread may have decoded on since: its first frame shows here only while it waits to be taken and
// nothing showed before it; else it showed in its turn already, and the frame decoded now waits for its own.
void VireoVideoDecoderBase::HandleFirstFrameDecoded() {
    if (!_isMultithreadedDecode || (m_course.PlayFrameIndex() < 1 && m_state->hasFrameReady != 0))
        DisplayFrame(true);
    // This is what brings the target into sight after a start that did not decode its first frame
    // within the call. It follows the display, so the target does not appear with an old picture.
    OnEnableRenderTarget();
    RaiseGuarded(OnFirstFrameRendered);
}

void VireoVideoDecoderBase::InternalStop() {
    // The exchange lets one caller through for a play, so a second stop does nothing. OnDestroy
    // goes past this test, because a decoder may be there although the play has not begun.
    if (m_state->playing.exchange(false))
        InternalStopSync();
}

void VireoVideoDecoderBase::InternalStopSync() {
    m_state->pendingFirstFrame = false;
    m_state->pause = false;
    _needApplyTexture = false;
    // The thread has to be done before the decoder is touched below, since both use it. Clearing
    // the first-frame flag and the upload flag above keeps later updates from displaying through a
    // decoder that is gone.
    const bool ended = StopDecodeThread();
    // The member is emptied before the manager is destroyed, so code that runs during the
    // destruction finds no manager rather than a half-ended one.
    if (const auto manager = std::exchange(_streamDownloadManager, nullptr))
        manager->Destroy();
    _isStreamingMode = false;
    _pendingSeekActive = false;
    // The decoder of a thread that was given up on may be inside a long decode, with its codec lock: the
    // thread stops and frees it as its last holder, and nothing here waits for it.
    if (const std::shared_ptr<IVireoDecoder> decoder = std::exchange(m_state->decoder, nullptr);
        ended && decoder) {
        decoder->RemoveFirstFrameDecoded(m_firstFrameHandler);
        decoder->InternalStop();
    }
    // After the decoder has been taken out of the old state, as this puts a new state in its
    // place.
    if (!ended)
        LeaveStateToThread();
    OnDisableRenderTarget();
}

// A thread that does not end in time is handed to the process's owner of such threads; it keeps its own
// share of the play, so the player may go.
bool VireoVideoDecoderBase::StopDecodeThread() {
    // A play without a decode thread counts as ended, so its decoder may be stopped right away.
    if (!_decodeThread.joinable())
        return true;
    m_state->playing = false;
    _decodeThread.request_stop();
    // A join has no time limit, so the end is awaited through the state first. After a wait that
    // succeeds, the join returns almost at once.
    const bool ended = m_state->WaitForEnd(decodeThreadWait);
    if (ended)
        _decodeThread.join();
    else
        VideoThreadOwner::Adopt(std::move(_decodeThread), m_state->ended);
    _decodeThread = {};
    return ended;
}

// What a given-up thread still writes once its decode returns goes to the state that it keeps; the player
// goes on with a new one, and what scripts read of the last play is the player's own.
void VireoVideoDecoderBase::LeaveStateToThread() {
    m_state = std::make_shared<VideoPlayState>();
}

void VireoVideoDecoderBase::OnStart() {
    if (autoPlayOnStart && (bytesFile || !_streamUrl.empty()))
        Play();
}

void VireoVideoDecoderBase::OnDestroy() {
    Log("开始销毁，清理所有资源");
    // Set before anything is stopped, so a handler that tries to start a video during the teardown
    // is turned away, and a resumed stream start gives up.
    _isDestroying = true;
    CancelStart();
    m_state->playing = false;
    // An exception here must not keep the textures from being destroyed below.
    try {
        InternalStopSync();
    } catch (const std::exception& error) {
        LogWarning(std::string("同步停止时出现异常: ") + error.what());
    }
    DestroyTextures();
}

void VireoVideoDecoderBase::DestroyTextures() {
    // Emptying the handles makes a second call harmless; InitTextures calls this too, before it
    // makes new textures.
    for (Handle<Texture2D>& texture : _textures) {
        if (texture)
            Destroy(texture);
        texture = nullptr;
    }
}

// Streaming

std::shared_ptr<StreamStart> VireoVideoDecoderBase::PlayStreamVideo(std::string url, PlayAlphaType playAlpha,
                                                                    bool multithreadedDecode,
                                                                    std::int64_t beginFrameIndex,
                                                                    bool syncDecodeFirstFrame,
                                                                    bool fastDecode) {
    // The caller gets this at once and watches its result, which stays empty while the start is
    // under way. It becomes 0 when the play has begun or one was already under way, -1 when the
    // start was refused or cut short, or the code with which PrepareStreaming failed.
    auto start = std::make_shared<StreamStart>();
    if (_isDestroying) {
        LogWarning("PlayStreamVideo: 组件正在销毁，取消播放");
        start->result = -1;
        return start;
    }
    if (url.empty()) {
        start->result = -1;
        return start;
    }
    if (m_state->playing || IsStarting()) {
        start->result = 0;
        return start;
    }
    // Must come before the new state, because it takes the decoder to be stopped out of the old
    // one.
    CleanupStreamResources();
    m_state = std::make_shared<VideoPlayState>();
    m_course = {};
    _timeAccumulated = 0;
    _isStreamingMode = true;
    _alphaType = playAlpha;
    _isMultithreadedDecode = multithreadedDecode;
    OnDisableRenderTarget();
    m_state->decoder = softwareDecoderFactory();
    m_state->streaming = true;
    _needInitTexture = true;
    m_firstFrameHandler = [weak = std::weak_ptr(m_state)] {
        if (const auto state = weak.lock())
            state->pendingFirstFrame = true;
    };
    m_state->decoder->AddFirstFrameDecoded(m_firstFrameHandler);
    Log("开始流式播放: " + url);
    // Kept so that CancelStart can give an answer to a caller who is still waiting when the start
    // is cut short.
    m_startResult = start;
    m_streamStart =
        StartRoutine(StartStream(std::move(url), beginFrameIndex, syncDecodeFirstFrame, fastDecode, start));
    return start;
}

// Runs as a routine of this component, which ends it when the component goes.
Routine VireoVideoDecoderBase::StartStream(std::string url, std::int64_t beginFrameIndex,
                                           bool syncDecodeFirstFrame, bool fastDecode,
                                           std::shared_ptr<StreamStart> start) {
    try {
        _streamDownloadManager = std::make_shared<Manager>();
        // An own share, as a stop may empty the member while this routine is suspended. The
        // manager then still exists and can be asked whether it was destroyed, which is why that
        // is checked after the waits.
        const auto manager = _streamDownloadManager;
        const Routine init = manager->Init(url, _streamChunkSize);
        co_await init;
        const std::shared_ptr<IVireoDecoder> decoder = m_state->decoder;
        if (_isDestroying || manager->IsDestroyed() || !decoder) {
            start->result = -1;
            co_return;
        }
        // Here 0 means failure, the reverse of Init and PrepareStreaming, where it means success.
        if (decoder->InitStreaming(manager->TotalSize(), _streamChunkSize) == 0) {
            LogError("InitStreaming 失败");
            CleanupStreamResources();
            start->result = -1;
            co_return;
        }
        decoder->SetStreamMemoryLimit(Manager::STREAM_MEMORY_LIMIT_MB);
        // Set before the cached chunks are looked for and the first data is loaded, since the
        // chunks those bring must find their way to the decoder. A chunk that arrives after a stop
        // finds no state or no decoder and is dropped.
        manager->SetOnChunkDownloaded(
            [weak = std::weak_ptr(m_state)](int chunk, const Manager::Bytes& data, int size) {
                if (const auto state = weak.lock(); state && state->decoder)
                    state->decoder->WriteStreamChunk(chunk, data->data(), size);
            });
        // The decoder works under the memory limit set above, so what it holds is asked of it each
        // time. Once it is gone, nothing counts as held.
        manager->SetHeldQuery([weak = std::weak_ptr(decoder)](int chunk) {
            const auto held = weak.lock();
            return held && held->IsStreamChunkDownloaded(chunk);
        });
        const Routine probe = manager->ProbeCachedChunks();
        co_await probe;
        const Routine initial = manager->DownloadInitialData(_streamInitialDownloadSize);
        co_await initial;
        if (_isDestroying || manager->IsDestroyed()) {
            start->result = -1;
            co_return;
        }
        int prepared = decoder->PrepareStreaming(beginFrameIndex, syncDecodeFirstFrame, fastDecode);
        // The open cannot go on after a read that found no data, as at an index after the samples, so it is
        // made again once the chunks where it stopped are held, for as long as it gets further each time. The
        // read never waits: chunks are delivered on this thread.
        for (std::int64_t reached = -1; prepared != 0 && decoder->IsStreamWaitingForData() &&
                                        decoder->GetStreamWaitingPosition() > reached;) {
            // Noting the place ends the loop when there is no progress: an open that stopped at
            // byte 5000000 and stops there again is not beyond what was reached, so it is not
            // tried a third time.
            reached = decoder->GetStreamWaitingPosition();
            const int size = decoder->GetStreamWaitingSize();
            const Routine missed = manager->PriorityDownload(reached, size);
            co_await missed;
            if (_isDestroying || manager->IsDestroyed()) {
                start->result = -1;
                co_return;
            }
            // If the download did not bring the whole range, a new attempt would stop at the same
            // place.
            if (!HoldsRange(*decoder, reached, size, _streamChunkSize))
                break;
            prepared = decoder->PrepareStreaming(beginFrameIndex, syncDecodeFirstFrame, fastDecode);
        }
        if (prepared != 0) {
            if (decoder->IsStreamWaitingForData())
                ReportGivenUpChunk(static_cast<int>(decoder->GetStreamWaitingPosition() / _streamChunkSize));
            LogError(Format("PrepareStreaming failed: {0}", prepared));
            CleanupStreamResources();
            start->result = prepared;
            co_return;
        }
        CopyFromDecoder(beginFrameIndex);
        OnUpdateRenderTargetSize();
        // Unlike in PlayVideo, the target was hidden for the whole load, so it is shown only now
        // that the picture is in the textures.
        if (syncDecodeFirstFrame) {
            DisplayFrame(true);
            OnEnableRenderTarget();
            RaiseGuarded(OnFirstFrameRendered);
        }
        // The open may have fetched an index at the end of the file; the download goes on from the reading.
        manager->UpdateReadPosition(decoder->GetStreamReadPosition());
        // The read position has been passed on before this, while no decode thread could move it.
        BeginPlay(_isMultithreadedDecode);
        manager->StartBackgroundDownload();
        Log(Format("流式播放已启动, totalSize={0}, frameCount={1}", manager->TotalSize(), _frameCount));
        // Set last, so whoever waits for the result finds the play running and the download going.
        start->result = 0;
    } catch (const std::exception& error) {
        LogError(Format("流式播放初始化失败: {0}: {1}\n", ShortTypeName(typeid(error)), error.what()));
        CleanupStreamResources();
        start->result = -1;
    }
}

// A start that is cut short answers -1 and leaves nothing behind; its routine may have been ended already, by
// the component's destruction.
void VireoVideoDecoderBase::CancelStart() {
    // The result and the routine are looked at separately: a routine that was ended from outside
    // no longer runs but may have left its caller without an answer.
    const bool pending = m_startResult && !m_startResult->result;
    if (!pending && !m_streamStart.IsRunning())
        return;
    // The routine is stopped before its resources go, so it cannot resume among them.
    m_streamStart.Stop();
    CleanupStreamResources();
    if (pending)
        m_startResult->result = -1;
}

void VireoVideoDecoderBase::CleanupStreamResources() {
    _pendingSeekActive = false;
    if (const auto manager = std::exchange(_streamDownloadManager, nullptr))
        manager->Destroy();
    // A decoder that is not playing has no decode thread: a stop joined it, or left it its decoder and went
    // on with a new state.
    if (!m_state->playing) {
        if (const std::shared_ptr<IVireoDecoder> decoder = std::exchange(m_state->decoder, nullptr)) {
            decoder->RemoveFirstFrameDecoded(m_firstFrameHandler);
            decoder->InternalStop();
        }
        _isStreamingMode = false;
    }
}

std::shared_ptr<StreamStart>
VireoVideoDecoderBase::ChangeStreamVideo(std::string url, PlayAlphaType playAlpha, bool multithreadedDecode,
                                         std::int64_t beginFrameIndex, bool syncDecodeFirstFrame,
                                         bool fastDecode) {
    // A result of its own, apart from that of the start made inside: the inner one does not exist
    // until the old video has been stopped.
    auto change = std::make_shared<StreamStart>();
    CoroutineProxy::Instance()->StartRoutine(ChangeStream(std::move(url), playAlpha, multithreadedDecode,
                                                          beginFrameIndex, syncDecodeFirstFrame, fastDecode,
                                                          change));
    return change;
}

Routine VireoVideoDecoderBase::ChangeStream(std::string url, PlayAlphaType playAlpha,
                                            bool multithreadedDecode, std::int64_t beginFrameIndex,
                                            bool syncDecodeFirstFrame, bool fastDecode,
                                            std::shared_ptr<StreamStart> change) {
    // This runs on the shared host, so it holds the component by handle.
    const Handle<VireoVideoDecoderBase> self(this);
    try {
        if (!syncDecodeFirstFrame)
            self->OnDisableRenderTarget();
        self->StopVideoSync();
        const auto start = self->PlayStreamVideo(std::move(url), playAlpha, multithreadedDecode,
                                                 beginFrameIndex, syncDecodeFirstFrame, fastDecode);
        // The wait also ends if the component is destroyed meanwhile, because OnDestroy cancels
        // the start and that answers -1.
        const Wait started = Until([start] { return start->result.has_value(); });
        co_await started;
        change->result = *start->result;
        if (*start->result != 0)
            LogError(Format("流式切换视频失败，错误码: {0}", *start->result));
    } catch (const std::exception& error) {
        LogError(std::string("流式切换视频异常: ") + error.what());
        change->result = -1;
    }
}

void VireoVideoDecoderBase::ClearStreamCache(std::int64_t maxSizeBytes) {
    StreamCacheConfig::ClearAll(maxSizeBytes);
}

bool VireoVideoDecoderBase::ThrottleBuffering() {
    const double now = Time::Real();
    // The time is noted only when a request is let through, so being asked often does not push the
    // next one back. The callers share one time; a seek sets it to 0 to let the next request pass
    // sooner.
    if (now - _streamLastBufferingRequestTime <= kBufferingThrottle)
        return false;
    _streamLastBufferingRequestTime = now;
    return true;
}

void VireoVideoDecoderBase::SafePriorityDownload(int startChunk, int extraChunks) {
    // The extra chunks come on top of the first: start 4 and extra 5 with chunks of 100 ask for
    // 600 bytes from byte 400. The start is computed in 64 bits, as it may lie beyond 2 GB in a
    // large file.
    if (const auto manager = _streamDownloadManager)
        CoroutineProxy::Instance()->StartRoutine(manager->PriorityDownload(
            static_cast<std::int64_t>(startChunk) * _streamChunkSize, (extraChunks + 1) * _streamChunkSize));
}

void VireoVideoDecoderBase::StreamBufferingThreaded() {
    IVireoDecoder& decoder = *m_state->decoder;
    // The manager is told of the position at each update, stalled or not, as its download follows
    // the reading. A position of 0 is not passed on.
    if (const std::int64_t position = decoder.GetStreamReadPosition();
        position >= 1 && _streamDownloadManager)
        _streamDownloadManager->UpdateReadPosition(position);
    // The thread notes a wait when it begins; a resume that has its chunks may read on for long, no longer
    // waiting, and what it has passed is not asked for again.
    if (!m_state->threadNeedsData || !_streamDownloadManager || !decoder.IsStreamWaitingForData() ||
        !ThrottleBuffering())
        return;
    const auto chunk = static_cast<int>(m_state->threadBufferingPos / _streamChunkSize);
    ReportGivenUpChunk(chunk);
    // What the decoder has dropped must be known to the manager before the request. The end is
    // exclusive, so these are the six chunks that the next line asks for: the first and five more.
    _streamDownloadManager->SyncEvictedChunks(decoder, chunk, chunk + 6);
    SafePriorityDownload(chunk, 5);
    NoteHold(true);
}

bool VireoVideoDecoderBase::StreamLookAhead() {
    IVireoDecoder& decoder = *m_state->decoder;
    const std::int64_t position = decoder.GetStreamReadPosition();
    if (position >= 1 && _streamDownloadManager)
        _streamDownloadManager->UpdateReadPosition(position);
    // Without a manager there is nothing to wait for, so the decode may go on.
    if (!_streamDownloadManager)
        return true;
    const auto chunk = static_cast<int>(position / _streamChunkSize);
    // Covers the chunk being read and those ahead of it. Chunks past the end are skipped: with 10
    // chunks and the reading in chunk 9, only chunk 9 has to be there, or the end of the file
    // could not be played.
    for (int ahead = 0; ahead <= Manager::PLAY_LOOKAHEAD_CHUNKS; ++ahead) {
        const int index = chunk + ahead;
        if (index >= _streamDownloadManager->ChunkCount() || decoder.IsStreamChunkDownloaded(index))
            continue;
        const bool requested = ThrottleBuffering();
        if (requested) {
            ReportGivenUpChunk(index);
            _streamDownloadManager->SyncEvictedChunks(decoder, chunk, chunk + 3);
            SafePriorityDownload(chunk, Manager::PLAY_LOOKAHEAD_CHUNKS);
        }
        // The hold is noted at each update that lacks a chunk, along with whether a download was
        // asked for this time, since the throttle lets few of them ask.
        NoteHold(requested);
        return false;
    }
    return true;
}

// The retries go on, as a network that comes back must resume the play, but a chunk that they will not bring
// is said once.
void VireoVideoDecoderBase::ReportGivenUpChunk(int chunk) {
    if (!_streamDownloadManager)
        return;
    if (const auto failure = _streamDownloadManager->TakeGiveUpNotice(chunk))
        LogError(Format("流式播放卡住: chunk {0} 已放弃, url={1}, 最后失败: {2}", chunk,
                        _streamDownloadManager->Url(), *failure));
}

void VireoVideoDecoderBase::HandleStreamBuffering() {
    const std::shared_ptr<IVireoDecoder>& decoder = m_state->decoder;
    if (!_streamDownloadManager || !decoder || !ThrottleBuffering() || !decoder->IsStreamWaitingForData())
        return;
    const std::int64_t position = decoder->GetStreamWaitingPosition();
    const std::int64_t size = decoder->GetStreamWaitingSize();
    const auto first = static_cast<int>(position / _streamChunkSize);
    ReportGivenUpChunk(first);
    // Rounded up to an exclusive end and limited to the file: position 250 and size 100 with
    // chunks of 100 give (250 + 100 + 99) / 100 = 4, so chunks 2 and 3 are compared.
    const auto end = static_cast<int>(std::min<std::int64_t>(
        (position + size + _streamChunkSize - 1) / _streamChunkSize, _streamDownloadManager->ChunkCount()));
    _streamDownloadManager->SyncEvictedChunks(*decoder, first, end);
    CoroutineProxy::Instance()->StartRoutine(
        _streamDownloadManager->PriorityDownload(position, static_cast<int>(size)));
}

// Estimates come from the container's index when it has one, and else in proportion to the file.
void VireoVideoDecoderBase::StreamSeek(double ms) {
    if (!m_state->decoder)
        return;
    // The chunk, and whether it comes from the index. The second decides in BeginPendingSeek
    // whether the download starts at the chunk or some way before it. Without either source the
    // guess is the start of the file.
    std::pair<int, bool> estimate{0, false};
    const std::int64_t offset = m_state->decoder->EstimateByteOffsetForTime(ms);
    // The time is in milliseconds and the duration in microseconds, hence the factor of 1000. At
    // 30000 ms of 120000000 the share is 0.25, which in a file of 40000000 bytes with chunks of
    // 1000000 is chunk 10.
    if (offset >= 0)
        estimate = {static_cast<int>(offset / _streamChunkSize), true};
    else if (_streamDownloadManager && _streamDownloadManager->TotalSize() > 0 && _duration > 0)
        estimate = {
            static_cast<int>(static_cast<std::int64_t>(std::clamp(ms * 1000 / double(_duration), 0.0, 1.0) *
                                                       double(_streamDownloadManager->TotalSize())) /
                             _streamChunkSize),
            false};
    BeginPendingSeek(false, ms, 0, estimate);
}

void VireoVideoDecoderBase::StreamSeekToFrame(std::int64_t frame) {
    if (!m_state->decoder)
        return;
    // Adjusted before the estimate, so that the chunks fetched and the seek made later are for the
    // same frame.
    frame = VideoPlayCourse::SeekTarget(frame, _frameCount, m_state->decoder->IsFrameCountEstimated());
    std::pair<int, bool> estimate{0, false};
    const std::int64_t offset = m_state->decoder->EstimateByteOffsetForFrame(frame);
    if (offset >= 0)
        estimate = {static_cast<int>(offset / _streamChunkSize), true};
    else if (_streamDownloadManager && _streamDownloadManager->TotalSize() > 0 && _frameCount > 0)
        estimate = {static_cast<int>(
                        static_cast<std::int64_t>(std::clamp(double(frame) / double(_frameCount), 0.0, 1.0) *
                                                  double(_streamDownloadManager->TotalSize())) /
                        _streamChunkSize),
                    false};
    BeginPendingSeek(true, 0, frame, estimate);
}

void VireoVideoDecoderBase::RequestAround(int rangeStart, int rangeEnd) {
    // The caller must have checked the manager and the decoder. The end is exclusive: 4 to 8
    // becomes chunk 4 and three more.
    _streamDownloadManager->SyncEvictedChunks(*m_state->decoder, rangeStart, rangeEnd);
    SafePriorityDownload(rangeStart, rangeEnd - rangeStart - 1);
}

void VireoVideoDecoderBase::BeginPendingSeek(bool isFrame, double ms, std::int64_t frame,
                                             std::pair<int, bool> estimate) {
    // The target is stored and the decoder left alone until TryFlushPendingSeek finds the chunks,
    // so the old picture stays meanwhile. A further seek before that overwrites this one. While
    // the play is paused the seek stays pending, as OnUpdate returns before it gets there.
    _pendingSeekIsFrame = isFrame;
    _pendingSeekMs = ms;
    _pendingSeekFrame = frame;
    if (!_streamDownloadManager) {
        SeekDecoderNow();
        ResetDecodeStateAfterSeek();
        return;
    }
    const int count = _streamDownloadManager->ChunkCount();
    const int chunk = std::clamp(estimate.first, 0, std::max(count - 1, 0));
    // A place worked out in proportion may lie after the true one, so the range then begins some
    // chunks earlier. One from the index is used as it is.
    const int rangeStart = std::max(estimate.second ? chunk : chunk - Manager::SEEK_FALLBACK_BACK_CHUNKS, 0);
    const int rangeEnd = std::min(rangeStart + Manager::SEEK_PREFETCH_CHUNKS, count);
    // The chunks to wait for, fewer than are fetched ahead where possible. Near the end the range
    // is short: from chunk 9 of 10 it holds one, so one is enough. At least one is asked for even
    // when the range is empty.
    const int ready = std::max(std::min(Manager::SEEK_READY_CHUNKS, rangeEnd - rangeStart), 1);
    const std::string target = isFrame ? Format("frame {0}", frame) : Format("{0:F1}ms", ms);
    Log(Format("Seek 预取: target={0} chunk={1}/{2} range=[{3},{4}) ready={5}", target, chunk, count,
               rangeStart, rangeEnd, ready));
    RequestAround(rangeStart, rangeEnd);
    _pendingSeekTargetChunk = chunk;
    _pendingSeekRangeStart = rangeStart;
    _pendingSeekReadyChunks = ready;
    _pendingSeekActive = true;
    _pendingSeekPollFrames = 0;
    _streamLastBufferingRequestTime = 0;
    NoteHold(true);
}

bool VireoVideoDecoderBase::TryFlushPendingSeek() {
    const std::shared_ptr<IVireoDecoder>& decoder = m_state->decoder;
    if (!_streamDownloadManager || !decoder) {
        _pendingSeekActive = false;
        return false;
    }
    // Stops at the first chunk that is missing, so an update reports and logs one at the most. The
    // count goes up before it is tested, which makes the first waiting update number 1 and lets it
    // log and request.
    for (int index = _pendingSeekRangeStart; index < _pendingSeekRangeStart + _pendingSeekReadyChunks;
         ++index) {
        if (decoder->IsStreamChunkDownloaded(index))
            continue;
        ReportGivenUpChunk(index);
        const int poll = ++_pendingSeekPollFrames;
        if (poll % kSeekLogFrames == 1)
            Log(Format("Seek 等待 chunk {0} (rangeStart={1}, ", index, _pendingSeekRangeStart) +
                Format("poll={0})", poll));
        if (poll % kSeekRepeatFrames == 1)
            RequestAround(_pendingSeekRangeStart,
                          std::min(_pendingSeekRangeStart + Manager::SEEK_PREFETCH_CHUNKS,
                                   _streamDownloadManager->ChunkCount()));
        return true;
    }
    const std::string what = _pendingSeekIsFrame ? Format("SeekToFrame {0}", _pendingSeekFrame)
                                                 : Format("Seek {0:F1}ms", _pendingSeekMs);
    Log(Format("Seek 就绪，执行 {0} (poll={1})", what, _pendingSeekPollFrames));
    // The seek comes first because only the decoder's position after it shows where the reading
    // really goes on. The range fetched so far rested on an estimate, so the chunks around the
    // true place are asked for next.
    SeekDecoderNow();
    ResetDecodeStateAfterSeek();
    if (const std::int64_t position = decoder->GetStreamReadPosition(); position > 0) {
        const auto first = static_cast<int>(position / _streamChunkSize);
        RequestAround(first,
                      std::min(first + Manager::SEEK_PREFETCH_CHUNKS, _streamDownloadManager->ChunkCount()));
    }
    _pendingSeekActive = false;
    // The hold is over before a frame is shown, and the false answer lets the same update go on to
    // decode from the new place.
    NoteHoldOver();
    return false;
}

void VireoVideoDecoderBase::SeekDecoderNow() {
    // Both ways go through SeekDecoder, so the course and the decode thread learn of a delayed
    // seek just as of a direct one.
    if (_pendingSeekIsFrame)
        SeekToFrame(_pendingSeekFrame);
    else
        Seek(_pendingSeekMs);
}

// The seek dropped what the decode thread decoded before it, and its wait for data.
void VireoVideoDecoderBase::ResetDecodeStateAfterSeek() {
    _streamLastBufferingRequestTime = 0;
}

void VireoVideoDecoderBase::NoteHold(bool requested) {
    // The course decides whether the hold is worth an event, so the callers may note it at each
    // update that is stalled.
    if (m_course.Hold(requested))
        RaiseGuarded(OnBuffering, true);
}

void VireoVideoDecoderBase::NoteHoldOver() {
    // Called both when a frame is shown and when a pending seek is done; the event follows only
    // where the course says that a hold has ended.
    if (m_course.EndHold())
        RaiseGuarded(OnBuffering, false);
}

} // namespace Game
