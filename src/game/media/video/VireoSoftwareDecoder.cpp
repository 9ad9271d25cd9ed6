#include "game/media/video/VireoSoftwareDecoder.h"

#include "base/Numeric.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/media/video/LeadingPicture.h"
#include "game/media/video/VireoLogConfig.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Game {
namespace {

constexpr int kMemoryBufferSize = 4096;
constexpr int kStreamBufferSize = 32768;
constexpr std::int64_t kNoTime = AV_NOPTS_VALUE;
/// Read errors in a row after which a file in memory counts as ended; a damaged file must not spin forever.
constexpr int kMostReadErrors = 64;

bool IsPlanar420(int format) {
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

bool IsRate(AVRational rate) {
    return rate.num >= 1 && rate.den >= 1;
}

std::uint64_t BigEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    for (int index = 0; index < count; ++index)
        value = value << 8 | bytes[index];
    return value;
}

// The end of the MP4 box at the top of the file that holds the position, when the file is an MP4 and the
// headers up to that box are held; else -1. An index written after the samples is such a box, and the open
// reads all of it.
std::int64_t TopBoxEnd(const StreamChunkTable& table, std::int64_t position) {
    std::uint8_t header[16];
    if (!table.Peek(0, header, 8) || std::memcmp(header + 4, "ftyp", 4) != 0)
        return -1;
    for (std::int64_t at = 0; at <= position;) {
        if (!table.Peek(at, header, 8))
            return -1;
        std::uint64_t size = BigEndian(header, 4);
        std::uint64_t headerSize = 8;
        if (size == 1) {
            if (!table.Peek(at + 8, header + 8, 8))
                return -1;
            size = BigEndian(header + 8, 8);
            headerSize = 16;
        } else if (size == 0) {
            size = static_cast<std::uint64_t>(table.TotalFileSize() - at);
        }
        if (size < headerSize || size > static_cast<std::uint64_t>(table.TotalFileSize() - at))
            return -1;
        at += static_cast<std::int64_t>(size);
        if (position < at)
            return at;
    }
    return -1;
}

// An MP4 written in fragments, as a recorder or a live server writes it: a fragment's header comes before any
// samples.
bool IsFragmentedMp4(const StreamChunkTable& table) {
    std::uint8_t header[8];
    for (std::int64_t at = 0; at >= 0 && at < table.TotalFileSize() && table.Peek(at, header, 8);) {
        if (std::memcmp(header + 4, "moof", 4) == 0)
            return true;
        if (std::memcmp(header + 4, "mdat", 4) == 0)
            return false;
        at = TopBoxEnd(table, at);
    }
    return false;
}

} // namespace

VireoSoftwareDecoder::VireoSoftwareDecoder() = default;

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
    if (!std::exchange(m_streamInfoRead, false))
        avformat_find_stream_info(format, nullptr);
    const bool cutByAGap = IsStreaming() && m_stream->TakeFirstGap() >= 0;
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
    m_untimed = Stream()->start_time == AV_NOPTS_VALUE;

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

    CountFrames();
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet)
        return AVERROR(ENOMEM);
    m_resumeTarget = m_untimed ? 1 : StartTime();
    // What the opening read of the file's end must not count as a stall of the decoding.
    m_input->ClearEndOfFile();
    if (IsStreaming())
        m_stream->ClearWaitingForData();
    if (cutByAGap)
        ReadAgainFromTheStart();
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

// The container's length may hold a longer sound track, so the video's own count or length comes first.
// Streamed, a container that keeps no length of its own, or one in fragments, has only seen its first chunks.
void VireoSoftwareDecoder::CountFrames() {
    const AVFormatContext* format = m_input->Format();
    const AVStream* stream = Stream();
    m_duration = format->duration == AV_NOPTS_VALUE ? 0 : format->duration;
    if (IsStreaming() && (m_fragmented || format->duration_estimation_method != AVFMT_DURATION_FROM_STREAM)) {
        m_countEstimated = true;
        if (const std::int64_t seen = m_stream->FurthestRead(); seen > 0)
            m_duration =
                Truncate<std::int64_t>(double(m_duration) * double(m_stream->TotalFileSize()) / double(seen));
        m_frameCount = FramesIn(m_duration / double(AV_TIME_BASE));
    } else if (const std::int64_t hidden = HiddenSamples(); stream->nb_frames > hidden && hidden > 0) {
        // An edit list that cuts the head away keeps the samples from the key frame before the cut, which
        // the codec decodes and never shows; the frames shown are the others, one after the other.
        m_frameCount = stream->nb_frames - hidden;
        m_duration = Truncate<std::int64_t>(double(m_frameCount) * m_frameInterval * AV_TIME_BASE);
    } else if (stream->nb_frames > 0) {
        // Frames are numbered by their time, so in a file whose rate changes the last number lies beyond the
        // count of its samples: the count is that number.
        const bool timed = stream->duration > 0 && stream->duration != AV_NOPTS_VALUE;
        m_frameCount = std::max(stream->nb_frames, timed ? FramesIn(VideoSeconds()) : 0);
    } else {
        m_frameCount = FramesIn(VideoSeconds());
    }
    // A count that the file does not give, as in a bare stream, is settled at its end.
    if (m_frameCount == 0)
        m_countEstimated = true;
}

// The samples of the container's index that its edit list hides.
std::int64_t VireoSoftwareDecoder::HiddenSamples() const {
    AVStream* stream = Stream();
    const int entries = avformat_index_get_entries_count(stream);
    std::int64_t hidden = 0;
    for (int index = 0; index < entries; ++index)
        hidden += (avformat_index_get_entry(stream, index)->flags & AVINDEX_DISCARD_FRAME) != 0;
    return hidden;
}

// A WebM track keeps its length as a tag, "H:MM:SS.fraction".
double VireoSoftwareDecoder::VideoSeconds() const {
    const AVStream* stream = Stream();
    if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE)
        return double(stream->duration) * av_q2d(stream->time_base);
    if (const AVDictionaryEntry* tag = av_dict_get(stream->metadata, "DURATION", nullptr, 0)) {
        const std::vector<std::string> parts = Split(tag->value, ':');
        double seconds = 0;
        bool valid = parts.size() == 3;
        for (const std::string& part : parts) {
            const std::optional<double> value = TryParse<double>(part);
            valid = valid && value && *value >= 0;
            seconds = seconds * 60 + value.value_or(0);
        }
        if (valid && seconds > 0)
            return seconds;
    }
    return double(m_duration) / AV_TIME_BASE;
}

std::int64_t VireoSoftwareDecoder::FramesIn(double seconds) const {
    return std::max<std::int64_t>(0, Truncate<std::int64_t>(seconds / m_frameInterval + 0.5));
}

// The bit rate so far, from the video packet's place in the file and its time, gives the length of the whole.
// Until the end the count stays above the frames answered, so that the end comes from the file.
void VireoSoftwareDecoder::EstimateCount(const AVPacket& packet) {
    const std::int64_t pts = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    const std::int64_t end = packet.pos + packet.size;
    if (pts == AV_NOPTS_VALUE || packet.pos < 0 || end <= 0)
        return;
    const double seconds = av_q2d(Stream()->time_base) * double(pts - StartTime()) + m_frameInterval;
    if (seconds <= 0)
        return;
    const double total = seconds * double(m_stream->TotalFileSize()) / double(end);
    m_duration = Truncate<std::int64_t>(total * AV_TIME_BASE);
    m_frameCount = std::max(FramesIn(total), m_decodedFrameIndex + 1);
}

void VireoSoftwareDecoder::SettleCount() {
    if (!m_countEstimated)
        return;
    m_countEstimated = false;
    m_frameCount = m_decodedFrameIndex.load();
    m_duration = Truncate<std::int64_t>(double(m_decodedFrameIndex) * m_frameInterval * AV_TIME_BASE);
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
    if (m_stalled && !Resume())
        return 10;
    const int result = DecodeOnce();
    if (result == 4)
        SettleCount();
    return result;
}

// A gap leaves the demuxer wherever its reads broke off, perhaps inside a packet, so decoding goes on by
// seeking back to the key frame before the last frame answered and passing over what was answered already.
// That reading may span more chunks than the table keeps, so the table keeps what it has still to read, and
// the reading holds back before a chunk that is not there rather than break off at it again. It starts once
// the chunk waited at and the next are held, since a key frame may span two.
bool VireoSoftwareDecoder::Resume() {
    if (m_stallAt < 0)
        m_stallAt = m_stream->WaitingPosition();
    if (const int missing = m_stream->FirstMissing(m_stallAt, 2); missing >= 0) {
        m_stream->WaitAt(std::int64_t(missing) * m_stream->ChunkSize(), m_stream->ChunkSize());
        return false;
    }
    const std::int64_t stalledAt = std::exchange(m_stallAt, -1);
    m_stalled = false;
    m_stream->ClearWaitingForData();
    if (m_resumeAfterAnswered)
        m_stream->BeginReread(stalledAt + 1);
    if (m_untimed)
        PositionByCount(m_resumeTarget + (m_resumeAfterAnswered ? 1 : 0));
    else
        Position(m_resumeTarget);
    m_skipping = m_resumeAfterAnswered;
    return !m_stalled;
}

// While passing over frames answered already, reading waits until the chunk it reads and the next are held.
// A fragmented MP4 loses the rest of the file when the step to its next fragment meets a gap, so it always
// waits until the bytes that the next packet may span are held.
bool VireoSoftwareDecoder::HoldsDataAhead() {
    if ((!m_skipping && !m_fragmented) || !IsStreaming())
        return true;
    int chunks = 2;
    if (m_fragmented)
        chunks = std::min(chunks + m_largestPacket / m_stream->ChunkSize() + 1,
                          std::max(2, m_stream->MaxChunksInMemory() / 2));
    const int missing = m_stream->FirstMissing(m_stream->ReadPosition(), chunks);
    if (missing < 0) {
        if (m_heldBack.exchange(false))
            m_stream->ClearWaitingForData();
        return true;
    }
    m_stream->WaitAt(std::int64_t(missing) * m_stream->ChunkSize(), m_stream->ChunkSize());
    m_heldBack = true;
    return false;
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
            if (IsLeadingAfterSeek()) {
                av_frame_unref(m_frame);
                continue;
            }
            if (IsHandedOutAlready()) {
                av_frame_unref(m_frame);
                if (m_untimed)
                    ++m_countFrom;
                continue;
            }
            NoteOrigin();
            if (!m_learningOrigin)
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

        if (!HoldsDataAhead())
            return 10;
        // A packet read across a gap may be cut short, and the reading after it is lost, so none is taken.
        const int gaps = Gaps();
        const int read = av_read_frame(format, m_packet);
        if (Gaps() != gaps) {
            if (read >= 0)
                av_packet_unref(m_packet);
            m_stalled = true;
            return 10;
        }
        if (read >= 0) {
            readErrors = 0;
            if (m_packet->stream_index != m_videoStreamIndex) {
                av_packet_unref(m_packet);
                continue;
            }
            if (m_countEstimated && IsStreaming())
                EstimateCount(*m_packet);
            NoteVideoPacket(*m_packet);
            m_largestPacket = std::max(m_largestPacket, m_packet->size);
            m_packetPending = true;
            if (const int sent = SendPendingPacket(); sent < 0)
                return 3;
        } else if (read == AVERROR_EOF || ++readErrors >= kMostReadErrors) {
            const int sent = avcodec_send_packet(m_codec, nullptr);
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF)
                return 2;
            inputEnded = true;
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

// The codec may give the pictures that lead the key frame a seek by count went to, made from data it never
// had; those show before the key frame. The first other picture ends the wait.
bool VireoSoftwareDecoder::IsLeadingAfterSeek() {
    if (!m_untimed || m_awaitedKey <= 0)
        return false;
    const std::int64_t packet = m_frame->pts;
    if (packet > m_awaitedKey && packet <= m_awaitedKey + m_leadingPictures)
        return true;
    m_awaitedKey = 0;
    return false;
}

// Without timestamps, frames count from the key frame that a resume went back to.
bool VireoSoftwareDecoder::IsHandedOutAlready() const {
    if (m_untimed)
        return m_skipping && m_countFrom > 0 && m_countFrom <= m_resumeTarget;
    const std::int64_t pts = m_frame->best_effort_timestamp;
    return m_skipping && pts != AV_NOPTS_VALUE && pts <= m_resumeTarget;
}

// The first picture decoded after the open, before any seek, is the file's first. A container that keeps
// only the order of decoding, as AVI does, times it a frame or more after the stream's start.
void VireoSoftwareDecoder::NoteOrigin() {
    if (m_originKnown || m_untimed || m_frame->best_effort_timestamp == AV_NOPTS_VALUE)
        return;
    m_origin = m_frame->best_effort_timestamp;
    m_originKnown = true;
}

// A seek before any picture was decoded would number from the landing, so the first picture is decoded
// first; the stream's start stands in when it cannot be, as when its data has not arrived.
void VireoSoftwareDecoder::LearnOrigin() {
    if (m_originKnown || m_untimed)
        return;
    if (!m_stalled) {
        m_learningOrigin = true;
        DecodeOnce();
        m_learningOrigin = false;
        av_frame_unref(m_frame);
    }
    if (!m_originKnown) {
        m_origin = StartTime();
        m_originKnown = true;
    }
}

std::int64_t VireoSoftwareDecoder::Origin() const {
    return m_originKnown ? m_origin : StartTime();
}

// Frames are numbered from the first picture's time, which some containers place well above 0; a frame
// without a timestamp follows the one before it. Without timestamps, the time that a picture carries is its
// packet's number.
void VireoSoftwareDecoder::NumberFrame() {
    std::int64_t number = m_countFrom > 0 ? m_countFrom : m_decodedFrameIndex + 1;
    m_countFrom = 0;
    const std::int64_t pts = m_untimed ? AV_NOPTS_VALUE : m_frame->best_effort_timestamp;
    if (pts != AV_NOPTS_VALUE && m_frameInterval > 0) {
        const double seconds = av_q2d(Stream()->time_base) * double(pts - Origin());
        number = Truncate<std::int64_t>(seconds / m_frameInterval + 0.1) + 1;
    }
    if (std::exchange(m_skipping, false) && IsStreaming())
        m_stream->EndReread();
    // The codec may still give frames after the last packet was read, beyond what the estimate has seen.
    if (m_countEstimated && m_frameCount <= number)
        m_frameCount = number + 1;
    if (m_untimed || pts != AV_NOPTS_VALUE) {
        m_resumeTarget = m_untimed ? number : pts;
        m_resumeAfterAnswered = true;
    }
    m_decodedFrameIndex.exchange(number);
    if (!m_firstFrameDecoded) {
        m_firstFrameDecoded = true;
        RaiseFirstFrameDecoded();
    }
}

void VireoSoftwareDecoder::SeekTo(std::int64_t target) {
    m_resumeTarget = target;
    BeginSeek();
    Position(target);
}

// A seek ends a stall: decoding goes on from the seek's landing, whatever was answered before it.
void VireoSoftwareDecoder::BeginSeek() {
    m_resumeAfterAnswered = false;
    m_skipping = false;
    m_stalled = false;
    m_stallAt = -1;
    m_heldBack = false;
    if (IsStreaming()) {
        m_stream->EndReread();
        m_stream->ClearWaitingForData();
    }
}

// A seek that meets a gap in the streamed data may land anywhere, so it is made again once the data is there.
void VireoSoftwareDecoder::Position(std::int64_t target) {
    const int gaps = Gaps();
    avcodec_flush_buffers(m_codec);
    FindKeyFrame(target);
    if (Gaps() != gaps) {
        DropPendingPacket();
        m_stalled = true;
    }
}

// Without an index the demuxer searches by timestamps, and lands on the first key frame after where it
// went, which may be past the key frame before the target, or past the last one. It is asked again from ever
// further back, the step doubling from one frame, until it lands at or before the target; the last key frame
// there lies between that search and the one before it, where halving the step finds it. A search by time
// from the stream's start may still land on its second key frame, so from there the file is read from its
// first byte, where one that cannot seek by bytes has its index to land right.
void VireoSoftwareDecoder::FindKeyFrame(std::int64_t target) {
    const std::int64_t start = StartTime();
    const std::int64_t frame =
        std::max<std::int64_t>(1, Truncate<std::int64_t>(m_frameInterval / av_q2d(Stream()->time_base)));
    const int gaps = Gaps();
    bool fromFirstByte = false;
    const auto landsBefore = [&](std::int64_t from) {
        const std::int64_t key = fromFirstByte && from <= start ? LandAtFirstByte() : LandFrom(from);
        return Gaps() == gaps && key != kNoTime && key <= target;
    };
    std::int64_t before = target;
    std::int64_t beyond = kNoTime;
    for (std::int64_t step = frame; !landsBefore(before);
         step = std::min(step * 2, std::numeric_limits<std::int64_t>::max() / 4)) {
        // A first key frame after the target is where decoding goes on.
        if (Gaps() != gaps || (before <= start && (fromFirstByte || !CanSeekByByte())))
            return;
        if (before <= start) {
            fromFirstByte = true;
            continue;
        }
        beyond = before;
        before = before - start > step ? before - step : start;
    }
    if (beyond == kNoTime)
        return;
    bool landedBefore = true;
    while (beyond - before > frame) {
        const std::int64_t middle = before + (beyond - before) / 2;
        landedBefore = landsBefore(middle);
        if (Gaps() != gaps)
            return;
        (landedBefore ? before : beyond) = middle;
    }
    if (!landedBefore)
        landsBefore(before);
}

// The first key frame after the time, left pending for the codec; its time, or none past the last.
std::int64_t VireoSoftwareDecoder::LandFrom(std::int64_t from) {
    DropPendingPacket();
    m_input->ClearEndOfFile();
    avformat_seek_file(m_input->Format(), m_videoStreamIndex, std::numeric_limits<std::int64_t>::min(), from,
                       std::numeric_limits<std::int64_t>::max(), AVSEEK_FLAG_FRAME);
    return ReadToKeyFrame();
}

std::int64_t VireoSoftwareDecoder::LandAtFirstByte() {
    DropPendingPacket();
    return SeekToByte(0) ? ReadToKeyFrame() : kNoTime;
}

bool VireoSoftwareDecoder::CanSeekByByte() const {
    return !(m_input->Format()->iformat->flags & AVFMT_NO_BYTE_SEEK);
}

// The open and the analysis of the streams read on past the chunks held, and what they read up to the gap was
// cut short there; the demuxer would hand it out before it read again. A seek drops it, and decoding starts
// from the first key frame.
void VireoSoftwareDecoder::ReadAgainFromTheStart() {
    Log("流式模式: the open read up to a chunk not held yet; reading again from the start");
    if (m_untimed)
        PositionByCount(1);
    else
        Position(StartTime());
}

bool VireoSoftwareDecoder::SeekToByte(std::int64_t position) {
    if (!CanSeekByByte())
        return false;
    m_input->ClearEndOfFile();
    return avformat_seek_file(m_input->Format(), -1, std::numeric_limits<std::int64_t>::min(), position,
                              std::numeric_limits<std::int64_t>::max(), AVSEEK_FLAG_BYTE) >= 0;
}

// A stream without timestamps, such as a bare one, has nothing to seek by but the order of its frames: it
// goes to the last key frame at or before the target, counting, and decoding goes on from there.
void VireoSoftwareDecoder::SeekByCount(std::int64_t frame) {
    BeginSeek();
    m_resumeTarget = frame;
    PositionByCount(frame);
}

// The key frames noted so far give the place where the count reaches the frame; beyond that the file is read
// on from the last of them, counting, up to the frame and past the leading pictures of a key frame there.
// The reading may meet a gap in the streamed data, and the next try goes on from what it noted.
void VireoSoftwareDecoder::PositionByCount(std::int64_t frame) {
    avcodec_flush_buffers(m_codec);
    DropPendingPacket();
    const int gaps = Gaps();
    KeyFrame key = KnownKeyFrame(frame);
    if ((m_countedTo < frame || m_countingLeading) && GoToKeyFrame(key)) {
        DropPendingPacket();
        for (int errors = 0; (m_packetNumber < frame || m_countingLeading) && errors < kMostReadErrors;) {
            const int read = av_read_frame(m_input->Format(), m_packet);
            if (Gaps() != gaps || read == AVERROR_EOF) {
                if (read >= 0)
                    av_packet_unref(m_packet);
                break;
            }
            if (read < 0) {
                ++errors;
                continue;
            }
            if (m_packet->stream_index == m_videoStreamIndex)
                NoteVideoPacket(*m_packet);
            av_packet_unref(m_packet);
        }
        key = KnownKeyFrame(frame);
    }
    if (Gaps() == gaps)
        GoToKeyFrame(key);
    if (Gaps() != gaps) {
        DropPendingPacket();
        m_stalled = true;
    }
    m_countFrom = key.shown;
}

// Leaves the key frame pending for the codec, numbered as its packet, with its leading pictures awaited.
bool VireoSoftwareDecoder::GoToKeyFrame(const KeyFrame& key) {
    DropPendingPacket();
    if (!SeekToByte(key.place))
        return false;
    ReadToKeyFrame();
    m_packetNumber = key.packet;
    m_packet->pts = key.packet;
    m_awaitedKey = key.packet;
    m_leadingPictures = key.shown - key.packet;
    return m_packetPending;
}

// Numbers the packet, in a stream without timestamps, and notes what a packet read for the first time tells.
void VireoSoftwareDecoder::NoteVideoPacket(AVPacket& packet) {
    if (!m_untimed)
        return;
    packet.pts = ++m_packetNumber;
    if (m_packetNumber <= m_countedTo)
        return;
    m_countedTo = m_packetNumber;
    NoteNewPacket(packet);
}

// A key frame shows after the pictures before it in the file and after its own leading pictures.
void VireoSoftwareDecoder::NoteNewPacket(const AVPacket& packet) {
    if ((packet.flags & AV_PKT_FLAG_KEY) && packet.pos >= 0) {
        m_keyFrames.push_back({m_packetNumber, m_packetNumber, packet.pos});
        m_countingLeading = true;
    } else if (m_countingLeading && IsLeadingPicture(Stream()->codecpar->codec_id,
                                                     std::span(packet.data, std::size_t(packet.size)))) {
        ++m_keyFrames.back().shown;
    } else {
        m_countingLeading = false;
    }
}

// The last key frame noted at or before the frame on screen; the file's start before any.
VireoSoftwareDecoder::KeyFrame VireoSoftwareDecoder::KnownKeyFrame(std::int64_t frame) const {
    const auto after =
        std::upper_bound(m_keyFrames.begin(), m_keyFrames.end(), frame,
                         [](std::int64_t shown, const KeyFrame& key) { return shown < key.shown; });
    return after == m_keyFrames.begin() ? KeyFrame{} : *std::prev(after);
}

// Reads up to the first key frame of the video, which stays pending for the codec, and answers its time; no
// time when the file, or its data, ends first.
std::int64_t VireoSoftwareDecoder::ReadToKeyFrame() {
    const int gaps = Gaps();
    for (int errors = 0; errors < kMostReadErrors;) {
        const int read = av_read_frame(m_input->Format(), m_packet);
        if (read >= 0 && Gaps() != gaps)
            av_packet_unref(m_packet);
        if (Gaps() != gaps || read == AVERROR_EOF)
            return kNoTime;
        if (read < 0) {
            ++errors;
            continue;
        }
        if (m_packet->stream_index == m_videoStreamIndex && (m_packet->flags & AV_PKT_FLAG_KEY)) {
            m_packetPending = true;
            return m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : m_packet->dts;
        }
        av_packet_unref(m_packet);
    }
    return kNoTime;
}

// A target within the index's reach lands where the index says.
bool VireoSoftwareDecoder::IndexReaches(std::int64_t target) const {
    AVStream* stream = Stream();
    return avformat_index_get_entries_count(stream) > 0 &&
           avformat_index_get_entry_from_timestamp(stream, target, 0) != nullptr;
}

void VireoSoftwareDecoder::Seek(double ms) {
    const std::lock_guard lock(m_codecLock);
    if (!m_codec || !m_input || !m_input->Format())
        return;
    LearnOrigin();
    if (m_untimed)
        SeekByCount(Truncate<std::int64_t>(ms / 1000 / m_frameInterval) + 1);
    else
        SeekTo(Truncate<std::int64_t>(ms / 1000 / av_q2d(Stream()->time_base)) + Origin());
}

void VireoSoftwareDecoder::SeekToFrame(std::int64_t frame) {
    const std::lock_guard lock(m_codecLock);
    if (!m_codec || !m_input || !m_input->Format())
        return;
    // A target past the last frame of a count that is known goes to the last frame.
    if (m_frameCount > 0 && !m_countEstimated)
        frame = std::min<std::int64_t>(frame, m_frameCount);
    if (m_untimed) {
        SeekByCount(frame);
        return;
    }
    LearnOrigin();
    // The frame's place on the grid that numbers the frames, whatever the count or the container's length;
    // the middle of its slot, so that a time rounded to the container's clock still counts as the frame's.
    const double slot = double(std::max<std::int64_t>(frame, 1)) - 0.5;
    SeekTo(Truncate<std::int64_t>(slot * m_frameInterval / av_q2d(Stream()->time_base)) + Origin());
}

std::int64_t VireoSoftwareDecoder::IndexOffset(double seconds) {
    AVStream* stream = Stream();
    if (!stream || avformat_index_get_entries_count(stream) <= 0 || av_q2d(stream->time_base) <= 0)
        return -1;
    const std::int64_t target = Truncate<std::int64_t>(seconds / av_q2d(stream->time_base)) + StartTime();
    if (!IndexReaches(target))
        return -1;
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
    m_stream->TakeFirstGap();
    m_input->Rewind();
    m_fragmented = IsFragmentedMp4(*m_stream);
    // Else the open would read every fragment's header, and take those before a gap as the whole file.
    if (m_fragmented)
        m_input->ReadInOrder();
    if (const int result = m_input->Open(); result < 0) {
        LogError(Format("流式模式: avformat_open_input failed: {0}", result));
        AwaitWhatTheOpenMissed(m_stream->TakeFirstGap());
        return result;
    }
    if (m_fragmented && !ReadFirstFragments())
        return AVERROR(EIO);
    return InternalPlay(beginFrameIndex, syncDecodeFirstFrame);
}

// The open and the stream's analysis read on into the fragments after the first; one that met a gap there
// lost the rest of the file, so it is made again once the data is held.
bool VireoSoftwareDecoder::ReadFirstFragments() {
    avformat_find_stream_info(m_input->Format(), nullptr);
    const std::int64_t gap = m_stream->TakeFirstGap();
    if (gap < 0) {
        m_streamInfoRead = true;
        return true;
    }
    Log(Format("流式模式: fragment at {0} not held yet; opening again once it is", gap));
    m_input->Close();
    // The open reads in the order of the file, so what it needs next is where it stopped.
    m_stream->WaitAt(gap, static_cast<int>(std::min<std::int64_t>(2 * std::int64_t(m_stream->ChunkSize()),
                                                                  m_stream->TotalFileSize() - gap)));
    return false;
}

// An open that met a gap, as at an index written after the samples, waits for the bytes from the first gap,
// where its reading broke off, to the end of the top box that holds it, so that the next open reads the whole
// index.
void VireoSoftwareDecoder::AwaitWhatTheOpenMissed(std::int64_t firstGap) {
    if (firstGap < 0) {
        m_stream->ClearWaitingForData();
        return;
    }
    const std::int64_t end = std::min(std::max(firstGap + kStreamBufferSize, TopBoxEnd(*m_stream, firstGap)),
                                      m_stream->TotalFileSize());
    m_stream->WaitAt(
        firstGap, static_cast<int>(std::min<std::int64_t>(end - firstGap, std::numeric_limits<int>::max())));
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
    return IsStreaming() && (m_stalled || m_stream->IsWaitingForData());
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
    if (!m_stream)
        return 0;
    return m_stalled || m_heldBack ? m_stream->WaitingPosition() : m_stream->ReadPosition();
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
