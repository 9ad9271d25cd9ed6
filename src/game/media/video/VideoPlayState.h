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
///
/// The thread only decodes, one answer ahead of the display; the player decides what each answer means, as
/// it does for a frame decoded in the frame update.
struct VideoPlayState {
    /// The player's reference, which it may drop while the thread runs; the thread never reads it.
    std::shared_ptr<IVireoDecoder> decoder;
    double frameInterval = 0;
    bool streaming = false;

    std::atomic<bool> playing = false;
    std::atomic<bool> pause = false;
    std::atomic<bool> pendingFirstFrame = false;
    /// 1 while a decoded answer waits to be taken: a frame (0) or the end of the file (4), and the number of
    /// the frame that the decoder answered last.
    std::atomic<std::int64_t> hasFrameReady = 0;
    std::atomic<int> readyResult = 0;
    std::atomic<std::int64_t> readyFrame = 0;
    /// The thread's last decode gave a frame, so the next one is worth a short wait.
    std::atomic<bool> producing = true;
    /// Streaming: the decode thread waits for data at this read position.
    std::atomic<bool> threadNeedsData = false;
    std::atomic<std::int64_t> threadBufferingPos = 0;
    /// Turns true as the thread's last act, after it let go of its decoder.
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);

    /// An answer that the first frame, shown already, stands for, so the thread decodes the second once it
    /// is taken. Main thread, before the thread starts.
    void Offer(int result, std::int64_t frame);
    /// The player has taken the waiting answer. With `decodeOn` the thread may decode the next one at once;
    /// else it waits until `LetDecode` or a seek. Main thread.
    void TakeFrame(bool decodeOn = true);
    void LetDecode();
    /// At most `most` for the frame that the thread is decoding; false when none is ready by then, or the
    /// thread stopped producing frames. Main thread.
    bool WaitForFrame(std::chrono::microseconds most);
    /// Wakes the thread after a change of `pause`. Main thread.
    void Wake();
    /// At most `most` for the thread to end; false when it is still running. Main thread.
    bool WaitForEnd(std::chrono::milliseconds most);

    /// Runs `seek` on the decoder while the thread decodes nothing, and drops what it decoded before, so
    /// that the next answer is the seek's first frame. A decode under way is waited for, as the codec's lock
    /// would make the seek wait anyway. Main thread.
    template <class Seek>
    void SeekBetweenDecodes(Seek seek) {
        {
            std::unique_lock guard(m_lock);
            m_seeking = true;
            m_changed.wait(guard, [this] { return !m_decoding; });
        }
        seek();
        AfterSeek();
    }

    /// The decode thread: decodes one answer ahead of the display and waits for streamed data. It waits for
    /// the answer to be taken, for a resume and for a seek on `m_changed`, not in steps.
    void RunDecodeThread(std::stop_token stop, std::shared_ptr<IVireoDecoder> decoder);

private:
    bool AwaitTurn(std::stop_token stop);
    void EndTurn();
    void AfterSeek();
    void MarkReady(int result, std::int64_t frame);
    void MarkEnded();

    std::mutex m_lock;
    /// Notified when an answer is ready or taken, on a resume, around a seek and at the thread's end; the
    /// changed values themselves are atomics or stored under `m_lock`, so that no wake-up is lost.
    std::condition_variable_any m_changed;
    /// Under `m_lock`: the thread is inside a decode; a seek waits to begin; the thread may decode on.
    bool m_decoding = false;
    bool m_seeking = false;
    bool m_decodeOn = true;
};

} // namespace Game
