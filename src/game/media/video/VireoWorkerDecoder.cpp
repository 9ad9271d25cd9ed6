/*
 * Ties an FFmpeg frame to the decoder's lifetime: allocated on construction, freed on destruction.
 */
#include "game/media/video/VireoWorkerDecoder.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace Game {

VireoWorkerDecoder::VireoWorkerDecoder() : m_frame(av_frame_alloc()) {}

VireoWorkerDecoder::~VireoWorkerDecoder() {
    av_frame_free(&m_frame);
}

} // namespace Game
