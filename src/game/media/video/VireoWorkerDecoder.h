/*
 * Answers the decoder interface with fixed values, so the usual calls can be made without any
 * video being read. Only the looping flag changes after construction; no method writes the frame
 * or the index. Opening and decoding answer 0, while preparing a stream answers -1 and its chunks
 * are turned away.
 */
#pragma once

#include "game/media/video/IVireoDecoder.h"

namespace Game {

/// The decoder of the web mini-game build, where a page worker decodes. This build has no such worker: the
/// decoder opens nothing and its frame stays empty, so a player that chose it shows nothing.
class VireoWorkerDecoder final : public IVireoDecoder {
public:
    VireoWorkerDecoder();
    ~VireoWorkerDecoder() override;

    // The handler is dropped, as there is no first frame to report.
    void AddFirstFrameDecoded(FirstFrameHandler) override {}
    void RemoveFirstFrameDecoded(const FirstFrameHandler&) override {}

    std::int64_t FrameCount() const override { return 0; }
    double FrameInterval() const override { return 0; }
    std::string CodecName() const override { return "worker_decoder"; }
    std::int64_t Duration() const override { return 0; }
    std::int64_t DecodedFrameIndex() const override { return 0; }
    // The decoder keeps ownership, so the pointer must not outlive it. Width and height are 0 and
    // the plane pointers null.
    const AVFrame* VideoFrame() const override { return m_frame; }
    bool IsLooping() const override { return m_isLooping; }
    void SetIsLooping(bool looping) override { m_isLooping = looping; }

    int Init(std::shared_ptr<const std::string>, std::int64_t, bool, bool) override { return 0; }
    int InternalPlay(std::int64_t, bool) override { return 0; }
    int DecodeNextFrame() override { return 0; }
    /// The worker's own calls, which the player never makes.
    int InternalRestart() { return 0; }
    int StartStreaming() { return 0; }
    bool WaitForStartComplete() { return true; }
    void InternalStop() override {}
    void Seek(double) override {}
    void SeekToFrame(std::int64_t) override {}
    void Pause(bool) override {}
    // Refers to the member itself, so it must not be read after the decoder is destroyed.
    const std::atomic<std::int64_t>& GetDecodedFrameIndexRef() const override { return m_index; }
    int GetDecoderStatus() const override { return 2; }
    void CopyFrameDataToTextures(const VideoTextures&) override {}
    void ApplyTextures(const VideoTextures&) override {}

    int InitStreaming(std::int64_t, int) override { return 0; }
    int PrepareStreaming(std::int64_t, bool, bool) override { return -1; }
    void SetStreamMemoryLimit(int) override {}
    // Keeps no bytes: a chunk 5 offered here still counts as not downloaded in
    // IsStreamChunkDownloaded.
    bool WriteStreamChunk(int, const char*, int) override { return false; }
    bool IsStreamWaitingForData() const override { return false; }
    std::int64_t GetStreamWaitingPosition() const override { return 0; }
    int GetStreamWaitingSize() const override { return 0; }
    bool IsStreamChunkDownloaded(int) const override { return false; }
    int GetStreamChunksInMemory() const override { return 0; }
    std::int64_t GetStreamReadPosition() const override { return 0; }
    // A negative answer cannot be taken for a real offset, as 0 could.
    std::int64_t EstimateByteOffsetForFrame(std::int64_t) override { return -1; }
    std::int64_t EstimateByteOffsetForTime(double) override { return -1; }

private:
    AVFrame* m_frame;
    // An atomic cannot be copied, so neither can the class, which keeps m_frame from being freed
    // twice.
    std::atomic<std::int64_t> m_index = 0;
    bool m_isLooping = false;
};

} // namespace Game
