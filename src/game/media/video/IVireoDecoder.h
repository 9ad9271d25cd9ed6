#pragma once

#include "base/Delegate.h"
#include "engine/graphics/resources/Texture2D.h"
#include "game/core/Prelude.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

extern "C" {
struct AVFrame;
}

namespace Game {

/// The three one-channel textures of a frame: Y, U and V.
using VideoTextures = std::array<Handle<Texture2D>, 3>;

/// What the video player decodes through. Opening, querying and stopping are for the main thread; decoding,
/// seeking and the chunk table may be used by one decode thread at the same time, and take turns.
///
/// Results of DecodeNextFrame: 0 a frame, 1 drained, 2 ending the input failed, 3 a packet was refused,
/// 4 end of file, 10 streamed data is missing, -1 not open, other negatives the library's errors.
class IVireoDecoder {
public:
    using FirstFrameHandler = Delegate<void()>;

    virtual ~IVireoDecoder() = default;

    /// Raised once, on the thread that decoded the first frame.
    virtual void AddFirstFrameDecoded(FirstFrameHandler handler) = 0;
    virtual void RemoveFirstFrameDecoded(const FirstFrameHandler& handler) = 0;

    /// 0 when unknown.
    virtual std::int64_t FrameCount() const = 0;
    /// The count comes from what was read so far and changes as more is read, till the end of the file.
    virtual bool IsFrameCountEstimated() const { return false; }
    /// Seconds.
    virtual double FrameInterval() const = 0;
    virtual std::string CodecName() const = 0;
    /// Microseconds.
    virtual std::int64_t Duration() const = 0;
    /// 1-based.
    virtual std::int64_t DecodedFrameIndex() const = 0;
    /// The frame that the planes are copied from; null before one is decoded.
    virtual const AVFrame* VideoFrame() const = 0;
    virtual bool IsLooping() const = 0;
    virtual void SetIsLooping(bool looping) = 0;

    /// Opens a file held in memory. The decoder keeps the bytes for as long as it reads them.
    virtual int Init(std::shared_ptr<const std::string> fileData, std::int64_t beginFrameIndex,
                     bool syncDecodeFirstFrame, bool fastDecode) = 0;
    virtual int InternalPlay(std::int64_t beginFrameIndex, bool syncDecodeFirstFrame) = 0;
    virtual int DecodeNextFrame() = 0;
    virtual void InternalStop() = 0;
    /// Milliseconds.
    virtual void Seek(double ms) = 0;
    virtual void SeekToFrame(std::int64_t frame) = 0;
    virtual void Pause(bool pause) = 0;
    virtual const std::atomic<std::int64_t>& GetDecodedFrameIndexRef() const = 0;
    virtual int GetDecoderStatus() const = 0;
    virtual void CopyFrameDataToTextures(const VideoTextures& textures) = 0;
    virtual void ApplyTextures(const VideoTextures& textures) = 0;

    /// 1 when the chunk table is ready, else 0.
    virtual int InitStreaming(std::int64_t totalFileSize, int chunkSize) = 0;
    virtual int PrepareStreaming(std::int64_t beginFrameIndex, bool syncDecodeFirstFrame,
                                 bool fastDecode) = 0;
    virtual void SetStreamMemoryLimit(int maxMemoryMB) = 0;
    virtual bool WriteStreamChunk(int chunkIndex, const char* data, int dataSize) = 0;
    virtual bool IsStreamWaitingForData() const = 0;
    virtual std::int64_t GetStreamWaitingPosition() const = 0;
    virtual int GetStreamWaitingSize() const = 0;
    virtual bool IsStreamChunkDownloaded(int chunkIndex) const = 0;
    virtual int GetStreamChunksInMemory() const = 0;
    virtual std::int64_t GetStreamReadPosition() const = 0;
    /// -1 when the container's index does not know.
    virtual std::int64_t EstimateByteOffsetForFrame(std::int64_t frameIndex) = 0;
    virtual std::int64_t EstimateByteOffsetForTime(double timeMs) = 0;
};

} // namespace Game
