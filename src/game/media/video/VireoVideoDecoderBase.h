#pragma once

#include "base/Event.h"
#include "engine/assets/TextAsset.h"
#include "engine/graphics/shading/Material.h"
#include "engine/scene/Behaviour.h"
#include "game/media/video/PlayAlphaType.h"
#include "game/media/video/VideoPlayCourse.h"
#include "game/media/video/VideoPlayState.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Game {

class StreamDownloadManager;

/// The outcome of a streamed start or change, once it is known: 0 once the video plays.
struct StreamStart {
    std::optional<int> result;

    bool IsDone() const { return result.has_value(); }
    /// -1 until it is done.
    int Result() const { return result.value_or(-1); }
};

/// Plays one video at a time on its object: decodes it on a thread of its own or in the frame update, shows
/// at most one frame per engine frame in three one-channel textures, loops between two frames or ends. The
/// renderers derived from it draw the textures. Main thread only, but for the decode thread.
///
/// Play calls answer -1 while the component is being destroyed or without a source, 0 once playing (also
/// when a video plays already), and otherwise the decoder's failure, with which the player still runs.
class VireoVideoDecoderBase : public Behaviour {
public:
    static void Describe(TypeBuilder<VireoVideoDecoderBase>& type);

    static constexpr int TextureCount = 3;

    /// Selects the web mini-game decoder, which shows nothing in this build.
    static bool IsWCGame;
    /// Makes the software decoder of each play; tests put a slowed one in its place.
    static std::function<std::shared_ptr<IVireoDecoder>()> softwareDecoderFactory;
    /// How long a stop waits for the decode thread before it gives the thread up, which then frees the
    /// decoder itself; tests shorten it.
    static std::chrono::milliseconds decodeThreadWait;

    ~VireoVideoDecoderBase() override;

    int PlayVideo(Handle<TextAsset> fileData, PlayAlphaType playAlpha, bool multithreadedDecode,
                  std::int64_t beginFrameIndex = 1, bool syncDecodeFirstFrame = true, bool fastDecode = true);
    int PlayVideoSync(Handle<TextAsset> fileData, PlayAlphaType playAlpha, bool multithreadedDecode,
                      std::int64_t beginFrameIndex = 1, bool syncDecodeFirstFrame = true,
                      bool fastDecode = true);
    bool ChangeVideo(Handle<TextAsset> fileData, PlayAlphaType playAlpha, bool multithreadedDecode,
                     std::int64_t beginFrameIndex = 1, bool syncDecodeFirstFrame = true,
                     bool fastDecode = true);
    bool ChangeVideoSync(Handle<TextAsset> fileData, PlayAlphaType playAlpha, bool multithreadedDecode,
                         std::int64_t beginFrameIndex = 1, bool syncDecodeFirstFrame = true,
                         bool fastDecode = true);
    void StopVideoSync();

    /// Starts playing a URL in chunks through the chunk cache. The start goes on over frames; while it does,
    /// play calls answer as if a video played, and a stop, a change or destruction cancels it with -1.
    std::shared_ptr<StreamStart> PlayStreamVideo(std::string url, PlayAlphaType playAlpha,
                                                 bool multithreadedDecode, std::int64_t beginFrameIndex = 1,
                                                 bool syncDecodeFirstFrame = true, bool fastDecode = true);
    /// Its result is 0 once the new video plays.
    std::shared_ptr<StreamStart> ChangeStreamVideo(std::string url, PlayAlphaType playAlpha,
                                                   bool multithreadedDecode, std::int64_t beginFrameIndex = 1,
                                                   bool syncDecodeFirstFrame = true, bool fastDecode = true);
    /// Seeks once the chunks at the target have arrived. Milliseconds.
    void StreamSeek(double ms);
    void StreamSeekToFrame(std::int64_t frame);
    static void ClearStreamCache(std::int64_t maxSizeBytes = 0);
    bool IsStarting() const { return m_streamStart.IsRunning(); }
    /// What scenes set as `_streamChunkSize` and `_streamInitialDownloadSize`.
    void SetStreamChunkSizes(int chunkSize, int initialDownloadSize) {
        _streamChunkSize = chunkSize;
        _streamInitialDownloadSize = initialDownloadSize;
    }
    const std::shared_ptr<StreamDownloadManager>& StreamManager() const { return _streamDownloadManager; }

    /// `bytesFile`, else `StreamUrl`; nothing without either.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// Milliseconds.
    void Seek(double ms);
    void SeekToFrame(std::int64_t frame);
    void SetPlaySpeed(float speed) { _playSpeed = speed; }
    void SetAlphaType(PlayAlphaType type);
    /// Turning looping on resumes a video that ended.
    void SetLooping(bool loop);
    void SetLoopingFrame(std::int64_t begin, std::int64_t end);

    double FrameInterval() const { return _frameInterval; }
    bool IsPlaying() const { return m_state->playing; }
    bool IsPause() const { return m_state->pause; }
    std::int64_t LoopBeginFrameIndex() const { return m_course.LoopBegin(); }
    std::int64_t LoopEndFrameIndex() const { return m_course.LoopEnd(); }
    /// Microseconds.
    std::int64_t Duration() const { return _duration; }
    /// The padded width of the Y plane.
    int VideoWidth() const { return _videoWidth; }
    int VideoHeight() const { return _videoHeight; }
    int VideoValidWidth() const { return _videoValidWidth; }
    /// The frame shown last; after a seek, until the seek's first frame shows.
    std::int64_t PlayFrameIndex() const { return m_course.PlayFrameIndex(); }
    std::int64_t FrameCount() const { return _frameCount; }
    bool IsLooping() const { return _isLooping; }
    PlayAlphaType AlphaType() const { return _alphaType; }
    /// Rebuilds the material only when the type changes.
    void SetAlphaTypeProperty(PlayAlphaType type);
    bool DisableAutoSize() const { return disableAutoSize; }
    void SetDisableAutoSize(bool disable) { disableAutoSize = disable; }
    const std::string& StreamUrl() const { return _streamUrl; }
    void SetStreamUrl(std::optional<std::string> url) { _streamUrl = url.value_or(""); }
    /// Null without a decoder.
    const AVFrame* VideoFrame() const;
    const VideoTextures& Textures() const { return _textures; }
    /// The decoder of the present video, for the renderers.
    const std::shared_ptr<IVireoDecoder>& Decoder() const { return m_state->decoder; }

    Handle<TextAsset> bytesFile;
    bool autoPlayOnStart = false;
    bool disableAutoSize = false;

    Event<void()> OnPlayCompleted;
    Event<void()> OnFirstFrameRendered;
    /// True while playback waits for streamed data or a seek.
    Event<void(bool)> OnBuffering;

protected:
    VireoVideoDecoderBase() = default;

    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    virtual void HandleFirstFrameDecoded();
    virtual void OnEnableRenderTarget() = 0;
    virtual void OnDisableRenderTarget() = 0;
    virtual void OnUpdateRenderTargetSize() = 0;
    virtual void InitTextures();
    virtual void OnInitMaterial() = 0;
    virtual void DisplayFrame(bool applyImmediately);
    virtual void DisplayFrameApply();
    virtual void OnUpdateMaterial() = 0;

    /// A new material of the video shader of the present layout, "VireoVideo/YUV420P" followed by the suffix
    /// and the layout's part, with the chroma textures and their tiling. Null, and logged under the module,
    /// when there is no such shader.
    Handle<Material> MakeMaterial(std::string_view suffix, std::string_view module) const;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    PlayAlphaType _alphaType = PlayAlphaType::None;
    VideoTextures _textures;
    int _videoWidth = 0;
    int _videoHeight = 0;
    int _videoValidWidth = 0;
    /// The range of the frame shown last, which the material was made for: 0 to 255, not 16 to 235.
    bool _fullRange = false;

private:
    Routine StartStream(std::string url, std::int64_t beginFrameIndex, bool syncDecodeFirstFrame,
                        bool fastDecode, std::shared_ptr<StreamStart> start);
    Routine ChangeStream(std::string url, PlayAlphaType playAlpha, bool multithreadedDecode,
                         std::int64_t beginFrameIndex, bool syncDecodeFirstFrame, bool fastDecode,
                         std::shared_ptr<StreamStart> change);
    void CancelStart();
    void CleanupStreamResources();
    /// False when this frame must not decode, because chunks just ahead of the read position are missing.
    bool StreamLookAhead();
    void StreamBufferingThreaded();
    void HandleStreamBuffering();
    /// Logs once that the play waits for a chunk that the download has given up for good.
    void ReportGivenUpChunk(int chunk);
    void SafePriorityDownload(int startChunk, int extraChunks);
    void RequestAround(int rangeStart, int rangeEnd);
    void BeginPendingSeek(bool isFrame, double ms, std::int64_t frame, std::pair<int, bool> estimate);
    bool TryFlushPendingSeek();
    void SeekDecoderNow();
    void ResetDecodeStateAfterSeek();
    bool ThrottleBuffering();
    void BeginPlay(bool multithreadedDecode);
    void CopyFromDecoder(std::int64_t beginFrameIndex);
    void FollowFrameCount();
    void InternalStop();
    void InternalStopSync();
    /// False when the thread did not end in time and was given up.
    bool StopDecodeThread();
    void LeaveStateToThread();
    void UpdateDecodedInFrame();
    void UpdateThreaded();
    /// False when the play ended instead.
    bool GoOnFromTheShownFrame();
    /// What a decode's answer comes to when its frame falls due, in either mode: the frame shows, the play
    /// loops or it ends.
    template <class Taken>
    void TakeDecoded(int result, std::int64_t frame, Taken taken);
    void LoopToBegin();
    void Complete();
    void CapClock();
    /// Seeks the decoder between the decode thread's decodes, dropping what it decoded before.
    template <class Move>
    void SeekDecoder(Move seek);
    void NoteHold(bool requested);
    void NoteHoldOver();
    bool TexturesMatch(const AVFrame& frame) const;
    void FollowColourRange(const AVFrame& frame);
    void DestroyTextures();

    std::string _streamUrl;
    bool _isLooping = true;
    float _playSpeed = 1;
    int _streamChunkSize = 262144;
    int _streamInitialDownloadSize = 262144;

    std::shared_ptr<VideoPlayState> m_state = std::make_shared<VideoPlayState>();
    VideoPlayCourse m_course;
    std::jthread _decodeThread;
    double _timeAccumulated = 0;
    double _frameInterval = 0;
    bool _needInitTexture = false;
    bool _needApplyTexture = false;
    bool _isMultithreadedDecode = false;
    bool _isDestroying = false;
    /// The display waited for the coming frame and it did not come in time.
    bool m_waitedInVain = false;
    std::string _codecName;
    std::int64_t _duration = 0;
    std::int64_t _frameCount = 0;
    PlayAlphaType _lastAppliedAlphaType = PlayAlphaType::None;
    IVireoDecoder::FirstFrameHandler m_firstFrameHandler;

    std::shared_ptr<StreamDownloadManager> _streamDownloadManager;
    RoutineHandle m_streamStart;
    std::shared_ptr<StreamStart> m_startResult;
    double _streamLastBufferingRequestTime = 0;
    bool _isStreamingMode = false;
    bool _pendingSeekActive = false;
    bool _pendingSeekIsFrame = false;
    double _pendingSeekMs = 0;
    std::int64_t _pendingSeekFrame = 0;
    int _pendingSeekTargetChunk = 0;
    int _pendingSeekRangeStart = 0;
    int _pendingSeekReadyChunks = 0;
    int _pendingSeekPollFrames = 0;
};

} // namespace Game
