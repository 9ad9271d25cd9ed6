#include "game/media/video/VireoSoftwareDecoder.h"

#include "base/Numeric.h"
#include "base/text/Format.h"
#include "game/media/video/VireoLogConfig.h"

#include <cmath>
#include <cstring>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Game {
namespace {

constexpr int kMemoryBufferSize = 4096;
constexpr int kStreamBufferSize = 32768;
constexpr std::int64_t kNoSeek = std::numeric_limits<std::int64_t>::min();
/// Read errors in a row after which a file in memory counts as ended; a damaged file must not spin forever.
constexpr int kMostReadErrors = 64;

bool IsPlanar420(int format) {
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

bool IsRate(AVRational rate) {
    return rate.num >= 1 && rate.den >= 1;
}

} // namespace

VireoSoftwareDecoder::VireoSoftwareDecoder() : m_lastSeekPts(kNoSeek) {}

VireoSoftwareDecoder::~VireoSoftwareDecoder() {
    InternalStop();
}

void VireoSoftwareDecoder::Log(std::string_view message) {
    VireoLogConfig::Log("SoftwareDecoder", message);
}

void VireoSoftwareDecoder::LogError(std::string_view message) {
    VireoLogConfig::LogError("SoftwareDecoder", message);
}

void VireoSoftwareDecoder::AddFirstFrameDecoded(FirstFrameHandler handler) {
    const std::lock_guard lock(m_eventLock);
    m_onFirstFrameDecoded.Add(std::move(handler));
}

void VireoSoftwareDecoder::RemoveFirstFrameDecoded(const FirstFrameHandler& handler) {
    const std::lock_guard lock(m_eventLock);
    m_onFirstFrameDecoded.Remove(handler);
}

void VireoSoftwareDecoder::RaiseFirstFrameDecoded() {
    const std::lock_guard lock(m_eventLock);
    m_onFirstFrameDecoded();
}

int VireoSoftwareDecoder::Init(std::shared_ptr<const std::string> fileData, std::int64_t beginFrameIndex,
                               bool syncDecodeFirstFrame, bool fastDecode) {
    const std::lock_guard lock(m_codecLock);
    if (!fileData || m_input)
        return AVERROR(EINVAL);
    m_fastDecode = fastDecode;
    m_memory = std::make_unique<MemoryVideoReader>(std::move(fileData));
    m_input = std::make_unique<VideoInput>(*m_memory, kMemoryBufferSize);
    if (!m_input->Io()) {
        LogError("无法分配AVIO上下文");
        return AVERROR(ENOMEM);
    }
    if (const int result = m_input->Open(); result < 0) {
        LogError(Format("avformat_open_input failed: {0}", result));
        return result;
    }
    return InternalPlay(beginFrameIndex, syncDecodeFirstFrame);
}

int VireoSoftwareDecoder::InternalPlay(std::int64_t beginFrameIndex, bool syncDecodeFirstFrame) {
    const std::lock_guard lock(m_codecLock);
    if (!m_input || !m_input->Format() || m_codec)
        return -1;
    AVFormatContext* format = m_input->Format();
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    m_videoStreamIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_videoStreamIndex < 0 || !codec) {
        m_videoStreamIndex = -1;
        LogError("videoCodec is null");
        return 1;
    }
    const AVCodecParameters* parameters = Stream()->codecpar;
    if (parameters->format != AV_PIX_FMT_NONE && !IsPlanar420(parameters->format)) {
        LogError(Format("unsupported pixel format: {0}", parameters->format));
        return 1;
    }
    ReadFrameRate();

    m_codec = avcodec_alloc_context3(codec);
    if (!m_codec)
        return AVERROR(ENOMEM);
    if (const int result = avcodec_parameters_to_context(m_codec, parameters); result < 0)
        return result;
    m_codec->thread_count = 0;
    m_codec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (m_fastDecode)
        m_codec->skip_loop_filter = AVDISCARD_ALL;
    if (const int result = avcodec_open2(m_codec, codec, nullptr); result < 0) {
        LogError(Format("avcodec_open2 failed: {0}", result));
        avcodec_free_context(&m_codec);
        return result;
    }

    m_duration = format->duration == AV_NOPTS_VALUE ? 0 : format->duration;
    CountFrames();
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet)
        return AVERROR(ENOMEM);
    if (beginFrameIndex > 1)
        SeekToFrame(beginFrameIndex);
    if (syncDecodeFirstFrame) {
        if (const int result = DecodeNextFrame(); result != 0)
            LogError(Format("DecodeNextFrame ret: {0}", result));
    }
    return 0;
}

// Streams that name no frame rate get their average one, and else the common 25 a second.
void VireoSoftwareDecoder::ReadFrameRate() {
    const AVStream* stream = Stream();
    AVRational rate = stream->r_frame_rate;
    if (!IsRate(rate))
        rate = stream->avg_frame_rate;
    if (!IsRate(rate)) {
        rate = {25, 1};
        Log("no frame rate in the stream; playing 25 frames a second");
    }
    m_frameInterval = 1 / av_q2d(rate);
}

void VireoSoftwareDecoder::CountFrames() {
    const AVStream* stream = Stream();
    if (stream->nb_frames > 0) {
        m_frameCount = stream->nb_frames;
        return;
    }
    double seconds = 0;
    if (m_duration > 0)
        seconds = m_duration / double(AV_TIME_BASE);
    else if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE)
        seconds = stream->duration * av_q2d(stream->time_base);
    m_frameCount = std::max<std::int64_t>(0, Truncate<std::int64_t>(seconds / m_frameInterval + 0.5));
}

AVStream* VireoSoftwareDecoder::Stream() const {
    return m_videoStreamIndex < 0 ? nullptr : m_input->Format()->streams[m_videoStreamIndex];
}

std::int64_t VireoSoftwareDecoder::StartTime() const {
    const std::int64_t start = Stream()->start_time;
    return start == AV_NOPTS_VALUE ? 0 : start;
}

int VireoSoftwareDecoder::DecodeNextFrame() {
    const std::lock_guard lock(m_codecLock);
    if (!m_codec || !m_input || !m_input->Format() || !m_frame)
        return -1;
    if (IsStreaming() && m_stream->IsWaitingForData()) {
        m_stream->ClearWaitingForData();
        Reposition();
    }
    const int result = DecodeOnce();
    if (IsStreaming() && (result == 1 || result == 4)) {
        Reposition();
        return DecodeOnce();
    }
    return result;
}

int VireoSoftwareDecoder::DecodeOnce() {
    AVFormatContext* format = m_input->Format();
    bool inputEnded = false;
    int readErrors = 0;
    for (;;) {
        const int received = avcodec_receive_frame(m_codec, m_frame);
        if (received == 0) {
            if (!IsPlanar420(m_frame->format)) {
                av_frame_unref(m_frame);
                return AVERROR_PATCHWELCOME;
            }
            NumberFrame();
            return 0;
        }
        if (received == AVERROR_EOF)
            return 4;
        if (received != AVERROR(EAGAIN))
            return received;
        if (inputEnded)
            return 1;
        if (m_packetPending) {
            // The codec has just said that it wants input, so it cannot refuse the packet again.
            const int sent = avcodec_send_packet(m_codec, m_packet);
            DropPendingPacket();
            if (sent < 0 && sent != AVERROR(EAGAIN))
                return 3;
            continue;
        }

        const int read = av_read_frame(format, m_packet);
        if (read >= 0) {
            readErrors = 0;
            if (m_packet->stream_index != m_videoStreamIndex) {
                av_packet_unref(m_packet);
                continue;
            }
            m_packetPending = true;
            if (const int sent = SendPendingPacket(); sent < 0)
                return 3;
        } else if (read == AVERROR_EOF || (!IsStreaming() && ++readErrors >= kMostReadErrors)) {
            const int sent = avcodec_send_packet(m_codec, nullptr);
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF)
                return 2;
            inputEnded = true;
        } else if (IsStreaming()) {
            return 10;
        }
    }
}

// A codec that still holds frames refuses a packet; the packet waits for the next turn instead of being lost,
// which would lose its frame. Answers the codec's error, or 0.
int VireoSoftwareDecoder::SendPendingPacket() {
    const int sent = avcodec_send_packet(m_codec, m_packet);
    if (sent == AVERROR(EAGAIN))
        return 0;
    DropPendingPacket();
    return sent;
}

void VireoSoftwareDecoder::DropPendingPacket() {
    if (m_packet)
        av_packet_unref(m_packet);
    m_packetPending = false;
}

// Frames are numbered from the stream's start, which some containers place well above 0; a frame without
// a timestamp follows the one before it.
void VireoSoftwareDecoder::NumberFrame() {
    std::int64_t number = m_decodedFrameIndex + 1;
    const std::int64_t pts = m_frame->best_effort_timestamp;
    if (pts != AV_NOPTS_VALUE && m_frameInterval > 0) {
        const double seconds = av_q2d(Stream()->time_base) * double(pts - StartTime());
        number = Truncate<std::int64_t>(seconds / m_frameInterval + 0.1) + 1;
    }
    m_decodedFrameIndex.exchange(number);
    if (!m_firstFrameDecoded) {
        m_firstFrameDecoded = true;
        RaiseFirstFrameDecoded();
    }
}

void VireoSoftwareDecoder::Reposition() {
    m_input->ClearEndOfFile();
    const bool sought = m_lastSeekPts != kNoSeek;
    avformat_seek_file(m_input->Format(), m_videoStreamIndex, std::numeric_limits<std::int64_t>::min(),
                       sought ? m_lastSeekPts : StartTime(), std::numeric_limits<std::int64_t>::max(),
                       sought ? AVSEEK_FLAG_FRAME : 0);
    avcodec_flush_buffers(m_codec);
    DropPendingPacket();
    m_input->ClearEndOfFile();
}

void VireoSoftwareDecoder::SeekTo(std::int64_t target) {
    m_input->ClearEndOfFile();
    m_lastSeekPts = target;
    avformat_seek_file(m_input->Format(), m_videoStreamIndex, std::numeric_limits<std::int64_t>::min(),
                       target, std::numeric_limits<std::int64_t>::max(), AVSEEK_FLAG_FRAME);
    avcodec_flush_buffers(m_codec);
    DropPendingPacket();
}

void VireoSoftwareDecoder::Seek(double ms) {
    const std::lock_guard lock(m_codecLock);
    if (!m_codec || !m_input || !m_input->Format())
        return;
    SeekTo(Truncate<std::int64_t>(ms / 1000 / av_q2d(Stream()->time_base)) + StartTime());
}

void VireoSoftwareDecoder::SeekToFrame(std::int64_t frame) {
    const std::lock_guard lock(m_codecLock);
    if (!m_codec || !m_input || !m_input->Format())
        return;
    if (m_frameCount <= 0) {
        LogError(Format("SeekToFrame({0}): the frame count is unknown", frame));
        return;
    }
    const AVStream* stream = Stream();
    std::int64_t target;
    if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE)
        target = stream->duration / m_frameCount * frame - 1;
    else
        target = Truncate<std::int64_t>(double(frame) / double(m_frameCount) * (m_duration / 1e6) /
                                        av_q2d(stream->time_base));
    SeekTo(target + StartTime());
}

std::int64_t VireoSoftwareDecoder::IndexOffset(double seconds) {
    AVStream* stream = Stream();
    if (!stream || avformat_index_get_entries_count(stream) <= 0 || av_q2d(stream->time_base) <= 0)
        return -1;
    const std::int64_t target = Truncate<std::int64_t>(seconds / av_q2d(stream->time_base)) + StartTime();
    const AVIndexEntry* entry = avformat_index_get_entry_from_timestamp(stream, target, AVSEEK_FLAG_BACKWARD);
    return entry && entry->pos >= 0 ? entry->pos : -1;
}

std::int64_t VireoSoftwareDecoder::EstimateByteOffsetForTime(double timeMs) {
    const std::lock_guard lock(m_codecLock);
    if (!m_input || !m_input->Format())
        return -1;
    return IndexOffset(timeMs / 1000);
}

std::int64_t VireoSoftwareDecoder::EstimateByteOffsetForFrame(std::int64_t frameIndex) {
    const std::lock_guard lock(m_codecLock);
    if (!m_input || !m_input->Format() || m_frameCount <= 0 || m_duration <= 0)
        return -1;
    return IndexOffset(m_duration / 1e6 * double(frameIndex) / double(m_frameCount));
}

// Each texture is exactly as wide as its plane's lines, so whole padded lines are copied; a frame whose
// layout no longer matches the textures waits for the player to rebuild them.
void VireoSoftwareDecoder::CopyFrameDataToTextures(const VideoTextures& textures) {
    const std::lock_guard lock(m_codecLock);
    if (!m_frame || !IsPlanar420(m_frame->format))
        return;
    const int rows[3] = {m_frame->height, (m_frame->height + 1) / 2, (m_frame->height + 1) / 2};
    for (int plane = 0; plane < 3; ++plane) {
        const Handle<Texture2D>& texture = textures[plane];
        if (!texture || !m_frame->data[plane] || texture->Width() != m_frame->linesize[plane] ||
            texture->Height() > rows[plane])
            continue;
        const std::span<char> pixels = texture->WritablePixels();
        std::memcpy(pixels.data(), m_frame->data[plane], pixels.size());
    }
}

void VireoSoftwareDecoder::ApplyTextures(const VideoTextures& textures) {
    for (const Handle<Texture2D>& texture : textures) {
        if (texture)
            texture->Apply();
    }
}

int VireoSoftwareDecoder::InitStreaming(std::int64_t totalFileSize, int chunkSize) {
    const std::lock_guard lock(m_codecLock);
    if (totalFileSize <= 0 || chunkSize <= 0 || m_input)
        return 0;
    try {
        m_stream = std::make_unique<StreamChunkTable>(totalFileSize, chunkSize);
    } catch (const ArgumentError& error) {
        LogError(error.what());
        return 0;
    }
    m_isStreamingMode = true;
    m_input = std::make_unique<VideoInput>(*m_stream, kStreamBufferSize);
    if (!m_input->Io()) {
        LogError("流式模式: 无法分配AVIO上下文");
        m_input.reset();
        m_stream->Release();
        m_isStreamingMode = false;
        return 0;
    }
    Log(Format("流式模式初始化: totalSize={0}, chunkSize={1}, chunkCount={2}", totalFileSize, chunkSize,
               m_stream->ChunkCount()));
    return 1;
}

int VireoSoftwareDecoder::PrepareStreaming(std::int64_t beginFrameIndex, bool syncDecodeFirstFrame,
                                           bool fastDecode) {
    const std::lock_guard lock(m_codecLock);
    m_fastDecode = fastDecode;
    if (!IsStreaming() || !m_input || m_input->Format()) {
        LogError("流式模式: FormatContext未初始化");
        return -1;
    }
    if (const int result = m_input->Open(); result < 0) {
        LogError(Format("流式模式: avformat_open_input failed: {0}", result));
        return result;
    }
    return InternalPlay(beginFrameIndex, syncDecodeFirstFrame);
}

void VireoSoftwareDecoder::SetStreamMemoryLimit(int maxMemoryMB) {
    if (!IsStreaming())
        return;
    m_stream->SetMemoryLimit(maxMemoryMB);
    Log(Format("SetStreamMemoryLimit: {0}MB -> maxChunks={1}", maxMemoryMB, m_stream->MaxChunksInMemory()));
}

bool VireoSoftwareDecoder::WriteStreamChunk(int chunkIndex, const char* data, int dataSize) {
    return IsStreaming() && m_stream->Write(chunkIndex, data, dataSize);
}

bool VireoSoftwareDecoder::IsStreamWaitingForData() const {
    return IsStreaming() && m_stream->IsWaitingForData();
}

std::int64_t VireoSoftwareDecoder::GetStreamWaitingPosition() const {
    return m_stream ? m_stream->WaitingPosition() : 0;
}

int VireoSoftwareDecoder::GetStreamWaitingSize() const {
    return m_stream ? m_stream->WaitingSize() : 0;
}

bool VireoSoftwareDecoder::IsStreamChunkDownloaded(int chunkIndex) const {
    return IsStreaming() && m_stream->IsHeld(chunkIndex);
}

int VireoSoftwareDecoder::GetStreamChunksInMemory() const {
    return m_stream ? m_stream->ChunksInMemory() : 0;
}

std::int64_t VireoSoftwareDecoder::GetStreamReadPosition() const {
    return m_stream ? m_stream->ReadPosition() : 0;
}

void VireoSoftwareDecoder::InternalStop() {
    {
        const std::lock_guard lock(m_codecLock);
        avcodec_free_context(&m_codec);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        m_input.reset();
        m_memory.reset();
        m_videoStreamIndex = -1;
    }
    if (m_stream)
        m_stream->Release();
    m_isStreamingMode = false;
}

} // namespace Game
