/*
 * Turns an offset and its base into an absolute position in a file, or an error code.
 */
#include "game/media/video/VideoReader.h"

#include <cstdio>

extern "C" {
#include <libavutil/error.h>
}

namespace Game {

std::int64_t VideoReader::Resolve(std::int64_t position, std::int64_t total, std::int64_t offset,
                                  int whence) {
    std::int64_t from;
    if (whence == SEEK_SET)
        from = 0;
    else if (whence == SEEK_CUR)
        from = position;
    else if (whence == SEEK_END)
        from = total;
    else
        return AVERROR(EINVAL);
    std::int64_t target;
    // With a total of 100, SEEK_END and -10 give 90; an offset of 1 is refused.
    if (__builtin_add_overflow(from, offset, &target) || target < 0 || target > total)
        return AVERROR(EINVAL);
    return target;
}

} // namespace Game
