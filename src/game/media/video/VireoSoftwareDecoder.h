#pragma once

#include "base/Event.h"
#include "game/media/video/IVireoDecoder.h"
#include "game/media/video/MemoryVideoReader.h"
#include "game/media/video/StreamChunkTable.h"
#include "game/media/video/VideoInput.h"

#include <mutex>
#include <utility>
#include <vector>

extern "C" {
struct AVCodecContext;
struct AVPacket;
struct AVStream;
}

namespace Game {

/// Decodes a video in software with the library, from memory or from a chunk table that fills while it plays.
/// Frames keep the codec's own layout; only planar 4:2:0 plays. Every use of the library's contexts takes the
/// codec lock, so a decode thread and the main thread take turns, and after InternalStop every decode answers
/// -1.
///
/// Streamed, a read that meets a chunk not yet there stalls the decoding: it answers 10, without reading,
/// until that chunk and the next are held (the waiting position names the one missing), and then goes on
/// from the frame after the last one it answered. A streamed container that keeps no length of its own gets
/// its frame count estimated from the bytes and time read so far, corrected as it reads and settled at the
/// end of the file; a count that the file does not give at all, as in a bare stream, is settled there too,
/// also from memory.
class VireoSoftwareDecoder final : public IVireoDecoder {
public:
    VireoSoftwareDecoder();
    ~VireoSoftwareDecoder() override;

    void AddFirstFrameDecoded(FirstFrameHandler handler) override;
    void RemoveFirstFrameDecoded(const FirstFrameHandler& handler) override;

    std::int64_t FrameCount() const override { return m_frameCount; }
    bool IsFrameCountEstimated() const override { return m_countEstimated; }
    double FrameInterval() const override { return m_frameInterval; }
    std::string CodecName() const override { return {}; }
    std::int64_t Duration() const override { return m_duration; }
    std::int64_t DecodedFrameIndex() const override { return m_decodedFrameIndex; }
    const AVFrame* VideoFrame() const override { return m_frame; }
    bool IsLooping() const override { return m_isLooping; }
    void SetIsLooping(bool looping) override { m_isLooping = looping; }

    int Init(std::shared_ptr<const std::string> fileData, std::int64_t beginFrameIndex,
             bool syncDecodeFirstFrame, bool fastDecode) override;
    /// 1 when there is no video stream, no decoder for it, or its pictures are not planar 4:2:0.
    int InternalPlay(std::int64_t beginFrameIndex, bool syncDecodeFirstFrame) override;
    int DecodeNextFrame() override;
    void InternalStop() override;
    void Seek(double ms) override;
    /// Seeks land on the last key frame on screen at or before the target, also past the end; one before the
    /// second key frame lands on the first.
    void SeekToFrame(std::int64_t frame) override;
    void Pause(bool) override {}
    const std::atomic<std::int64_t>& GetDecodedFrameIndexRef() const override { return m_decodedFrameIndex; }
    int GetDecoderStatus() const override { return 2; }
    void CopyFrameDataToTextures(const VideoTextures& textures) override;
    void ApplyTextures(const VideoTextures& textures) override;

    int InitStreaming(std::int64_t totalFileSize, int chunkSize) override;
    /// May be called again after a failure to open at a chunk not held yet. Till then it waits for data, and
    /// the waiting position and size cover what the next try needs: an index at the end of an MP4 whole.
    int PrepareStreaming(std::int64_t beginFrameIndex, bool syncDecodeFirstFrame, bool fastDecode) override;
    void SetStreamMemoryLimit(int maxMemoryMB) override;
    bool WriteStreamChunk(int chunkIndex, const char* data, int dataSize) override;
    /// Also while decoding is stalled, though the library read on past a gap it could bear.
    bool IsStreamWaitingForData() const override;
    std::int64_t GetStreamWaitingPosition() const override;
    int GetStreamWaitingSize() const override;
    bool IsStreamChunkDownloaded(int chunkIndex) const override;
    int GetStreamChunksInMemory() const override;
    std::int64_t GetStreamReadPosition() const override;
    std::int64_t EstimateByteOffsetForFrame(std::int64_t frameIndex) override;
    std::int64_t EstimateByteOffsetForTime(double timeMs) override;

private:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    AVStream* Stream() const;
    void ReadFrameRate();
    void CountFrames();
    std::int64_t HiddenSamples() const;
    double VideoSeconds() const;
    std::int64_t FramesIn(double seconds) const;
    void EstimateCount(const AVPacket& packet);
    void SettleCount();
    int DecodeOnce();
    int SendPendingPacket();
    void DropPendingPacket();
    bool IsHandedOutAlready() const;
    bool IsLeadingAfterSeek();
    void NoteOrigin();
    void LearnOrigin();
    std::int64_t Origin() const;
    void NumberFrame();
    bool Resume();
    void AwaitWhatTheOpenMissed(std::int64_t firstGap);
    bool ReadFirstFragments();
    bool HoldsDataAhead();
    void SeekTo(std::int64_t target);
    void BeginSeek();
    void Position(std::int64_t target);
    void FindKeyFrame(std::int64_t target);
    std::int64_t LandFrom(std::int64_t from);
    void ReadAgainFromTheStart();
    std::int64_t LandAtFirstByte();
    bool CanSeekByByte() const;
    bool SeekToByte(std::int64_t position);
    void SeekByCount(std::int64_t frame);
    void PositionByCount(std::int64_t frame);
    struct KeyFrame {
        /// Its place on screen from the file's start, and in the order of the file, both counted from 1.
        std::int64_t shown = 1;
        std::int64_t packet = 1;
        /// Its byte position.
        std::int64_t place = 0;
    };
    bool GoToKeyFrame(const KeyFrame& key);
    void NoteVideoPacket(AVPacket& packet);
    void NoteNewPacket(const AVPacket& packet);
    KeyFrame KnownKeyFrame(std::int64_t frame) const;
    std::int64_t ReadToKeyFrame();
    bool IndexReaches(std::int64_t target) const;
    int Gaps() const { return IsStreaming() ? m_stream->GapCount() : 0; }
    std::int64_t StartTime() const;
    std::int64_t IndexOffset(double seconds);
    void RaiseFirstFrameDecoded();
    bool IsStreaming() const { return m_isStreamingMode && m_stream; }

    mutable std::recursive_mutex m_codecLock;
    std::mutex m_eventLock;
    Event<void()> m_onFirstFrameDecoded;

    std::unique_ptr<MemoryVideoReader> m_memory;
    /// Kept until destruction, so that queries from other threads find it released rather than gone.
    std::unique_ptr<StreamChunkTable> m_stream;
    std::unique_ptr<VideoInput> m_input;
    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    /// The packet holds one that the codec has not taken yet.
    bool m_packetPending = false;
    int m_videoStreamIndex = -1;

    /// Where decoding goes on from after a gap in the data: the last frame answered, else the last seek's
    /// target, else the start. A time in the stream's units, or in a stream without timestamps a frame's
    /// number.
    std::int64_t m_resumeTarget = 0;
    bool m_resumeAfterAnswered = false;
    /// Reading met a gap in the streamed data; nothing is read until the chunk it waits at and the next are
    /// held. Till then the decoder waits, and reads, there.
    std::atomic<bool> m_stalled = false;
    /// Streamed, an MP4 in fragments, which its container reads in the order of the file.
    bool m_fragmented = false;
    /// The largest video packet read so far, in bytes.
    int m_largestPacket = 0;
    /// The open analysed the streams already.
    bool m_streamInfoRead = false;
    /// The stream has no timestamps: frames are numbered by their order, and seeks count them.
    bool m_untimed = false;
    /// The number of the next frame without a timestamp, after a seek that counted; 0 follows the last one.
    std::int64_t m_countFrom = 0;
    /// Without timestamps: the number of the last video packet read, counted in the order of the file; the
    /// count reaches that far from the first packet, and every key frame up to there is noted, so that a
    /// seek or a resume goes back to one without reading from the first byte. Each packet sent carries its
    /// number as its time, so that the pictures tell which packet they came from.
    std::int64_t m_packetNumber = 0;
    std::int64_t m_countedTo = 0;
    std::vector<KeyFrame> m_keyFrames;
    /// The last key frame noted may still have leading pictures to come: those that follow it in the file
    /// and show before it, each moving its place on screen one further.
    bool m_countingLeading = false;
    /// After a seek that counted, the packet of the key frame it went to and how many leading pictures
    /// follow it; the codec's pictures of those come before the key frame's and are dropped. 0 when none
    /// are awaited.
    std::int64_t m_awaitedKey = 0;
    std::int64_t m_leadingPictures = 0;
    /// The time of the first picture, which is frame 1; the stream's start until a picture decoded from the
    /// file's start is seen.
    std::int64_t m_origin = 0;
    bool m_originKnown = false;
    /// A decode only learns the origin, and hands out nothing.
    bool m_learningOrigin = false;
    /// Where the reading met the gap of the present stall; -1 until a resume first looks.
    std::int64_t m_stallAt = -1;
    /// After a resume, until a frame newer than the resume target comes.
    bool m_skipping = false;
    /// While skipping, reading waits for a chunk just ahead of it, without having read into the gap.
    std::atomic<bool> m_heldBack = false;
    /// The frame count and duration come from the bytes and time read so far.
    std::atomic<bool> m_countEstimated = false;
    std::atomic<std::int64_t> m_frameCount = 0;
    double m_frameInterval = 0;
    std::atomic<std::int64_t> m_duration = 0;
    std::atomic<std::int64_t> m_decodedFrameIndex = 0;
    bool m_firstFrameDecoded = false;
    std::atomic<bool> m_isLooping = false;
    bool m_fastDecode = true;
    std::atomic<bool> m_isStreamingMode = false;
};

} // namespace Game
