#include "game/media/video/VireoVideoDecoderBase.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/threads/Sleep.h"
#include "engine/graphics/shading/Material.h"
#include "engine/scene/types/RegisterType.h"
#include "game/media/video/VideoThreadOwner.h"
#include "game/media/video/VireoLogConfig.h"
#include "game/media/video/VireoSoftwareDecoder.h"
#include "game/media/video/VireoWorkerDecoder.h"

#include <chrono>

extern "C" {
#include <libavutil/frame.h>
}

namespace Game {
namespace {

const RegisterType<VireoVideoDecoderBase, Behaviour> registered("VireoVideoDecoderBase");

constexpr auto kThreadWait = std::chrono::milliseconds(1000);

} // namespace

bool VireoVideoDecoderBase::IsWCGame = false;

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
    if (_isDestroying) {
        LogWarning("PlayVideo: 组件正在销毁，取消播放");
        return -1;
    }
    if (!fileData)
        return -1;
    if (m_state->playing)
        return 0;

    m_state = std::make_shared<VideoPlayState>();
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
        if (syncDecodeFirstFrame)
            OnEnableRenderTarget();
        else
            OnDisableRenderTarget();
        m_state->decoder = std::make_shared<VireoSoftwareDecoder>();
        Log(Format("[PlayWithData] 使用软件解码器 (静态检测: {0})", IsWCGame));
    }

    _needInitTexture = true;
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
    if (syncDecodeFirstFrame) {
        DisplayFrame(true);
        RaiseGuarded(OnFirstFrameRendered);
    }
    BeginPlay(multithreadedDecode);
    return result;
}

void VireoVideoDecoderBase::CopyFromDecoder(std::int64_t beginFrameIndex) {
    const IVireoDecoder& decoder = *m_state->decoder;
    _frameCount = decoder.FrameCount();
    m_state->loopBegin = beginFrameIndex;
    m_state->loopEnd = decoder.FrameCount();
    m_state->looping = _isLooping;
    _duration = decoder.Duration();
    _frameInterval = m_state->frameInterval = decoder.FrameInterval();
    _codecName = decoder.CodecName();
}

void VireoVideoDecoderBase::BeginPlay(bool multithreadedDecode) {
    m_state->pause = false;
    m_state->playing = true;
    if (multithreadedDecode) {
        m_state->hasFrameReady.exchange(1);
        _decodeThread =
            std::jthread([state = m_state](std::stop_token stop) { state->RunDecodeThread(stop); });
    }
}

int VireoVideoDecoderBase::PlayVideoSync(Handle<TextAsset> fileData, PlayAlphaType playAlpha,
                                         bool multithreadedDecode, std::int64_t beginFrameIndex,
                                         bool syncDecodeFirstFrame, bool fastDecode) {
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
    OnDisableRenderTarget();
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

void VireoVideoDecoderBase::Play() {
    if (bytesFile)
        PlayVideo(bytesFile, _alphaType, true, 1, true, true);
}

void VireoVideoDecoderBase::Stop() {
    InternalStop();
}

void VireoVideoDecoderBase::Pause() {
    m_state->pause = true;
    if (m_state->decoder)
        m_state->decoder->Pause(true);
}

void VireoVideoDecoderBase::Resume() {
    m_state->pause = false;
    if (m_state->decoder)
        m_state->decoder->Pause(false);
}

void VireoVideoDecoderBase::Seek(double ms) {
    if (m_state->decoder)
        m_state->decoder->Seek(ms);
}

void VireoVideoDecoderBase::SeekToFrame(std::int64_t frame) {
    if (m_state->decoder)
        m_state->decoder->SeekToFrame(frame);
}

void VireoVideoDecoderBase::SetAlphaType(PlayAlphaType type) {
    _alphaType = type;
    if (_textures[0]) {
        OnUpdateMaterial();
        _lastAppliedAlphaType = type;
        OnUpdateRenderTargetSize();
    }
}

void VireoVideoDecoderBase::SetAlphaTypeProperty(PlayAlphaType type) {
    if (type != _alphaType)
        SetAlphaType(type);
}

void VireoVideoDecoderBase::SetLooping(bool loop) {
    _isLooping = loop;
    m_state->looping = loop;
    if (IsWCGame && m_state->decoder)
        m_state->decoder->SetIsLooping(loop);
    if (loop && m_state->pause)
        Resume();
}

void VireoVideoDecoderBase::SetLoopingFrame(std::int64_t begin, std::int64_t end) {
    m_state->loopBegin = begin;
    m_state->loopEnd = end;
}

void VireoVideoDecoderBase::OnUpdate() {
    if (_isDestroying)
        return;
    VideoPlayState& state = *m_state;
    if (state.pendingFirstFrame.exchange(false))
        HandleFirstFrameDecoded();
    if (state.pendingPlayCompleted.exchange(false))
        RaiseGuarded(OnPlayCompleted);
    if (state.pause || !state.playing)
        return;
    _timeAccumulated += Time::Delta() * _playSpeed;
    if (_isMultithreadedDecode)
        UpdateThreaded();
    else
        UpdateDecodedInFrame();
}

void VireoVideoDecoderBase::UpdateThreaded() {
    VideoPlayState& state = *m_state;
    if (_timeAccumulated >= _frameInterval) {
        if (state.hasFrameReady >= 1) {
            DisplayFrame(false);
            _timeAccumulated -= _frameInterval;
            state.hasFrameReady.exchange(0);
        }
        if (_timeAccumulated > 3 * _frameInterval)
            _timeAccumulated = _frameInterval;
    }
}

void VireoVideoDecoderBase::UpdateDecodedInFrame() {
    VideoPlayState& state = *m_state;
    IVireoDecoder& decoder = *state.decoder;
    if (IsWCGame) {
        if (decoder.DecodeNextFrame() == 0)
            DisplayFrame(false);
    } else if (_timeAccumulated >= _frameInterval) {
        if (decoder.DecodeNextFrame() == 0) {
            _timeAccumulated -= _frameInterval;
            if (decoder.DecodedFrameIndex() >= state.loopEnd && _isLooping)
                decoder.SeekToFrame(state.loopBegin);
            DisplayFrame(false);
        }
        if (_timeAccumulated > 3 * _frameInterval)
            _timeAccumulated = _frameInterval;
    }
    if (state.playFrameIndex >= state.loopEnd && !_isLooping) {
        Pause();
        RaiseGuarded(OnPlayCompleted);
    }
}

void VireoVideoDecoderBase::DisplayFrame(bool applyImmediately) {
    const std::shared_ptr<IVireoDecoder>& decoder = m_state->decoder;
    const AVFrame* frame = decoder ? decoder->VideoFrame() : nullptr;
    if (!frame || frame->linesize[0] <= 0 || frame->height <= 0)
        return;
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
    decoder->CopyFrameDataToTextures(_textures);
    if (applyImmediately) {
        decoder->ApplyTextures(_textures);
        _needApplyTexture = false;
    } else {
        _needApplyTexture = true;
    }
    m_state->playFrameIndex =
        _isMultithreadedDecode ? decoder->GetDecodedFrameIndexRef().load() : decoder->DecodedFrameIndex();
    m_state->loopSeeking = false;
}

// Any plane's line size may change between frames, not only the picture's size.
bool VireoVideoDecoderBase::TexturesMatch(const AVFrame& frame) const {
    const int rows[3] = {frame.height, frame.height / 2, frame.height / 2};
    for (int plane = 0; plane < TextureCount; ++plane) {
        const Handle<Texture2D>& texture = _textures[plane];
        if (!texture || texture->Width() != frame.linesize[plane] ||
            texture->Height() != std::max(rows[plane], 1))
            return false;
    }
    return _videoValidWidth == frame.width;
}

void VireoVideoDecoderBase::InitTextures() {
    const AVFrame& frame = *m_state->decoder->VideoFrame();
    DestroyTextures();
    const int rows[3] = {frame.height, frame.height / 2, frame.height / 2};
    for (int plane = 0; plane < TextureCount; ++plane) {
        _textures[plane] = Asset::Create<Texture2D>(std::max(frame.linesize[plane], 1),
                                                    std::max(rows[plane], 1), TextureFormat::Alpha8);
        _textures[plane]->wrapMode = WrapMode::Clamp;
        _textures[plane]->SetName(Format("{0} plane {1}", Owner().Name(), plane));
    }
    _videoValidWidth = frame.width;
    _videoWidth = frame.linesize[0];
    _videoHeight = frame.height;
    OnInitMaterial();
    OnUpdateRenderTargetSize();
}

// The tiling takes a coordinate of the Y texture to one of each chroma texture, whose padded lines need not
// be half as long.
Handle<Material> VireoVideoDecoderBase::MakeMaterial(std::string_view suffix, std::string_view module) const {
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
    const auto material = Asset::Create<Material>(shader);
    if (_alphaType == PlayAlphaType::RightSide && _videoWidth > 0)
        material->SetFloat("_ValidWidthRatio",
                           static_cast<float>(_videoValidWidth) / static_cast<float>(_videoWidth));
    const float lumaWidth = static_cast<float>(_textures[0]->Width());
    const float lumaRows = static_cast<float>(_textures[0]->Height());
    for (int plane = 1; plane < TextureCount; ++plane) {
        const PropertyId property = plane == 1 ? "_UTex" : "_VTex";
        const Texture2D& chroma = *_textures[plane];
        material->SetTexture(property, _textures[plane]);
        material->SetTextureScale(
            Vector2(lumaWidth / (2.0f * chroma.Width()), lumaRows / (2.0f * chroma.Height())), property);
        material->SetTextureOffset(Vector2(0, 0), property);
    }
    return material;
}

void VireoVideoDecoderBase::OnLateUpdate() {
    if (!std::exchange(_needApplyTexture, false))
        return;
    if (m_state->decoder && _textures[0])
        DisplayFrameApply();
}

void VireoVideoDecoderBase::DisplayFrameApply() {
    m_state->decoder->ApplyTextures(_textures);
}

void VireoVideoDecoderBase::HandleFirstFrameDecoded() {
    DisplayFrame(true);
    OnEnableRenderTarget();
    RaiseGuarded(OnFirstFrameRendered);
}

void VireoVideoDecoderBase::InternalStop() {
    if (m_state->playing.exchange(false))
        InternalStopSync();
}

void VireoVideoDecoderBase::InternalStopSync() {
    m_state->pendingFirstFrame = false;
    m_state->pendingPlayCompleted = false;
    m_state->pause = false;
    _needApplyTexture = false;
    StopDecodeThread();
    if (const std::shared_ptr<IVireoDecoder> decoder = std::exchange(m_state->decoder, nullptr)) {
        decoder->RemoveFirstFrameDecoded(m_firstFrameHandler);
        decoder->InternalStop();
    }
    OnDisableRenderTarget();
}

// A thread that does not end in time is handed to the process's owner of such threads; it keeps its own
// share of the play, so the player may go.
void VireoVideoDecoderBase::StopDecodeThread() {
    if (!_decodeThread.joinable())
        return;
    m_state->playing = false;
    _decodeThread.request_stop();
    const auto deadline = std::chrono::steady_clock::now() + kThreadWait;
    while (!m_state->ended->load() && std::chrono::steady_clock::now() < deadline)
        SleepFor(0.001, {});
    if (m_state->ended->load())
        _decodeThread.join();
    else
        VideoThreadOwner::Adopt(std::move(_decodeThread), m_state->ended);
    _decodeThread = {};
}

void VireoVideoDecoderBase::OnStart() {
    if (autoPlayOnStart && (bytesFile || !_streamUrl.empty()))
        Play();
}

void VireoVideoDecoderBase::OnDestroy() {
    Log("开始销毁，清理所有资源");
    _isDestroying = true;
    m_state->playing = false;
    try {
        InternalStopSync();
    } catch (const std::exception& error) {
        LogWarning(std::string("同步停止时出现异常: ") + error.what());
    }
    DestroyTextures();
}

void VireoVideoDecoderBase::DestroyTextures() {
    for (Handle<Texture2D>& texture : _textures) {
        if (texture)
            Destroy(texture);
        texture = nullptr;
    }
}

} // namespace Game
