#pragma once

#include "game/media/video/IVireoDecoder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>

namespace Game {

/// What a player shares with its decode thread, one for each play. The thread holds it, and a reference of
/// its own to the decoder, for as long as it runs, so a thread that outlives its player uses nothing that was
/// freed and is the decoder's last holder.
struct VideoPlayState {
    /// The player's reference, which it may drop while the thread runs; the thread never reads it.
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
    /// Reaching the loop end ends the play or loops it: the loop end is a script's or a known count. Else
    /// only the end of the file does.
    std::atomic<bool> endsAtLoopEnd = false;
    /// The thread's last decode gave a frame, so the next one is worth a short wait.
    std::atomic<bool> producing = true;
    /// Streaming: the decode thread waits for data at this read position.
    std::atomic<bool> threadNeedsData = false;
    std::atomic<std::int64_t> threadBufferingPos = 0;
    /// Turns true as the thread's last act, after it let go of its decoder.
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);

    /// The player has shown the waiting frame: the thread may decode the next one at once. Main thread.
    void TakeFrame();
    /// At most `most` for the frame that the thread is decoding; false when none is ready by then, or the
    /// thread stopped producing frames. Main thread.
    bool WaitForFrame(std::chrono::microseconds most);
    /// Wakes the thread after a change of `pause`. Main thread.
    void Wake();
    /// At most `most` for the thread to end; false when it is still running. Main thread.
    bool WaitForEnd(std::chrono::milliseconds most);

    /// The decode thread: decodes one frame ahead of the display, loops or ends the video, and waits for
    /// streamed data. It waits for the shown frame and for a resume on `m_changed`, not in steps.
    void RunDecodeThread(std::stop_token stop, std::shared_ptr<IVireoDecoder> decoder);

private:
    void MarkFrameReady();
    void MarkEnded();

    std::mutex m_lock;
    /// Notified when a frame is ready or taken, on a resume and at the thread's end; the changed values
    /// themselves are atomics, stored under `m_lock` so that no wake-up is lost.
    std::condition_variable_any m_changed;
};

} // namespace Game
