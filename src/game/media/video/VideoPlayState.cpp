#include "game/media/video/VideoPlayState.h"

#include "base/ScopeExit.h"
#include "base/threads/Sleep.h"

namespace Game {

void VideoPlayState::Offer(int result, std::int64_t frame) {
    const std::lock_guard guard(m_lock);
    readyResult = result;
    readyFrame = frame;
    hasFrameReady.exchange(1);
}

void VideoPlayState::TakeFrame(bool decodeOn) {
    {
        const std::lock_guard guard(m_lock);
        hasFrameReady.exchange(0);
        m_decodeOn = decodeOn;
    }
    m_changed.notify_all();
}

void VideoPlayState::LetDecode() {
    {
        const std::lock_guard guard(m_lock);
        if (std::exchange(m_decodeOn, true))
            return;
    }
    m_changed.notify_all();
}

bool VideoPlayState::WaitForFrame(std::chrono::microseconds most) {
    std::unique_lock guard(m_lock);
    return m_changed.wait_for(guard, most, [this] {
        return hasFrameReady != 0 || !playing || !producing || threadNeedsData;
    }) && hasFrameReady != 0;
}

void VideoPlayState::Wake() {
    { const std::lock_guard guard(m_lock); }
    m_changed.notify_all();
}

bool VideoPlayState::WaitForEnd(std::chrono::milliseconds most) {
    std::unique_lock guard(m_lock);
    return m_changed.wait_for(guard, most, [this] { return ended->load(); });
}

void VideoPlayState::AfterSeek() {
    {
        const std::lock_guard guard(m_lock);
        m_seeking = false;
        m_decodeOn = true;
        hasFrameReady.exchange(0);
        producing = true;
        threadNeedsData = false;
    }
    m_changed.notify_all();
}

// False once the play stops.
bool VideoPlayState::AwaitTurn(std::stop_token stop) {
    std::unique_lock guard(m_lock);
    m_changed.wait(guard, stop,
                   [this] { return (!pause && hasFrameReady == 0 && m_decodeOn && !m_seeking) || !playing; });
    if (!playing || stop.stop_requested())
        return false;
    m_decoding = true;
    return true;
}

void VideoPlayState::EndTurn() {
    {
        const std::lock_guard guard(m_lock);
        m_decoding = false;
    }
    m_changed.notify_all();
}

// An answer that a seek began during is from before the seek, and is dropped.
void VideoPlayState::MarkReady(int result, std::int64_t frame) {
    {
        const std::lock_guard guard(m_lock);
        m_decoding = false;
        if (!m_seeking) {
            readyResult = result;
            readyFrame = frame;
            hasFrameReady.exchange(1);
        }
    }
    m_changed.notify_all();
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
    // After an answer that is neither a frame nor a wait for data, the next try waits a frame's time instead
    // of taking a whole core.
    const double retry = frameInterval > 0 ? frameInterval : 0.04;
    while (AwaitTurn(stop)) {
        const int result = decoder->DecodeNextFrame();
        producing = result == 0;
        if (result == 0 && streaming)
            threadNeedsData = false;
        if (result == 0 || result == 4) {
            MarkReady(result, decoder->GetDecodedFrameIndexRef().load());
            continue;
        }
        if (result == 10) {
            threadBufferingPos.exchange(decoder->GetStreamReadPosition());
            threadNeedsData = true;
        }
        EndTurn();
        SleepFor(result == 10 ? 0.01 : retry, stop);
    }
}

} // namespace Game
