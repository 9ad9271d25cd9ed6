#pragma once

#include "game/media/video/IVireoDecoder.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>

namespace Game {

/// What a player shares with its decode thread, one for each play. The thread holds it, and so the decoder,
/// for as long as it runs, so a thread that outlives its player uses nothing that was freed.
struct VideoPlayState {
    std::shared_ptr<IVireoDecoder> decoder;
    double frameInterval = 0;
    bool streaming = false;

    std::atomic<bool> playing = false;
    std::atomic<bool> pause = false;
    std::atomic<bool> looping = true;
    std::atomic<bool> loopSeeking = false;
    std::atomic<bool> pendingPlayCompleted = false;
    std::atomic<bool> pendingFirstFrame = false;
    /// 1 while a decoded frame waits to be shown.
    std::atomic<std::int64_t> hasFrameReady = 0;
    std::atomic<std::int64_t> playFrameIndex = 0;
    std::atomic<std::int64_t> loopBegin = -1;
    std::atomic<std::int64_t> loopEnd = -1;
    /// Streaming: the decode thread waits for data at this read position.
    std::atomic<bool> threadNeedsData = false;
    std::atomic<std::int64_t> threadBufferingPos = 0;
    /// Turns true as the thread's last act.
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);

    /// The decode thread: decodes one frame ahead of the display, loops or ends the video, and waits for
    /// streamed data.
    void RunDecodeThread(std::stop_token stop);
};

} // namespace Game
