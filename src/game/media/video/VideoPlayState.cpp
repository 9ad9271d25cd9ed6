#include "game/media/video/VideoPlayState.h"

#include "base/ScopeExit.h"
#include "base/threads/Sleep.h"

namespace Game {

void VideoPlayState::RunDecodeThread(std::stop_token stop) {
    const ScopeExit finish([this] { ended->store(true); });
    // After an answer that is neither a frame nor a wait for data, such as an early end of the file, the next
    // try waits a frame's time instead of taking a whole core.
    const double retry = frameInterval > 0 ? frameInterval : 0.04;
    while (playing && !stop.stop_requested()) {
        if (pause) {
            SleepFor(0.005, stop);
            continue;
        }
        while (hasFrameReady != 0 && playing && !stop.stop_requested())
            SleepFor(0.001, stop);
        if (!playing || stop.stop_requested())
            return;

        const int result = decoder->DecodeNextFrame();
        if (result == 0) {
            hasFrameReady.exchange(1);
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
        if ((playFrameIndex >= loopEnd || result == 4) && !loopSeeking) {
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
