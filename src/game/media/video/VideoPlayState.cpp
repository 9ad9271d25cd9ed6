#include "game/media/video/VideoPlayState.h"

#include "base/ScopeExit.h"
#include "base/threads/Sleep.h"

namespace Game {

void VideoPlayState::TakeFrame() {
    {
        const std::lock_guard guard(m_lock);
        hasFrameReady.exchange(0);
    }
    m_changed.notify_all();
}

bool VideoPlayState::WaitForFrame(std::chrono::microseconds most) {
    std::unique_lock guard(m_lock);
    return m_changed.wait_for(guard, most, [this] {
        return hasFrameReady != 0 || !playing || !producing || threadNeedsData;
    }) && hasFrameReady != 0;
}

void VideoPlayState::MarkFrameReady() {
    {
        const std::lock_guard guard(m_lock);
        hasFrameReady.exchange(1);
    }
    m_changed.notify_all();
}

void VideoPlayState::Wake() {
    { const std::lock_guard guard(m_lock); }
    m_changed.notify_all();
}

bool VideoPlayState::WaitForEnd(std::chrono::milliseconds most) {
    std::unique_lock guard(m_lock);
    return m_changed.wait_for(guard, most, [this] { return ended->load(); });
}

void VideoPlayState::MarkEnded() {
    {
        const std::lock_guard guard(m_lock);
        ended->store(true);
    }
    m_changed.notify_all();
}

void VideoPlayState::RunDecodeThread(std::stop_token stop, std::shared_ptr<IVireoDecoder> held) {
    const ScopeExit finish([this] { MarkEnded(); });
    // The thread's own reference, which stands in for the player's on purpose and goes before `finish` runs:
    // a thread that was given up on is the decoder's last holder.
    const std::shared_ptr<IVireoDecoder> decoder = std::move(held);
    // After an answer that is neither a frame nor a wait for data, such as an early end of the file, the next
    // try waits a frame's time instead of taking a whole core.
    const double retry = frameInterval > 0 ? frameInterval : 0.04;
    while (playing && !stop.stop_requested()) {
        {
            std::unique_lock guard(m_lock);
            m_changed.wait(guard, stop, [this] { return (!pause && hasFrameReady == 0) || !playing; });
        }
        if (!playing || stop.stop_requested())
            return;

        const int result = decoder->DecodeNextFrame();
        producing = result == 0;
        if (result == 0) {
            MarkFrameReady();
            if (streaming)
                threadNeedsData = false;
        } else if (result == 10) {
            threadBufferingPos.exchange(decoder->GetStreamReadPosition());
            threadNeedsData = true;
            SleepFor(0.01, stop);
            continue;
        } else {
            SleepFor(retry, stop);
        }

        // The file may end before the frame count says, as when the sound track outlasts the picture.
        if (((endsAtLoopEnd && playFrameIndex >= loopEnd) || result == 4) && !loopSeeking) {
            if (looping) {
                loopSeeking = true;
                decoder->SeekToFrame(loopBegin);
            } else {
                pause = true;
                hasFrameReady.exchange(1);
                pendingPlayCompleted = true;
            }
        }
    }
}

} // namespace Game
