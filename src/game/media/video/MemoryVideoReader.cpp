/*
 * Serves reads from a shared in-memory file by copying from one position, which Read advances and
 * Seek replaces.
 */
#include "game/media/video/MemoryVideoReader.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

namespace Game {

int MemoryVideoReader::Read(std::uint8_t* buffer, int size) {
    const std::int64_t left = static_cast<std::int64_t>(m_bytes->size()) - m_position;
    // A short tail is a normal answer: with 10 bytes left and 4096 asked for, 10 are copied, and
    // the next call reports the end.
    const std::int64_t count = std::min<std::int64_t>(left, size);
    if (count <= 0)
        return AVERROR_EOF;
    std::memcpy(buffer, m_bytes->data() + m_position, count);
    m_position += count;
    return static_cast<int>(count);
}

std::int64_t MemoryVideoReader::Seek(std::int64_t offset, int whence) {
    const std::int64_t target =
        Resolve(m_position, static_cast<std::int64_t>(m_bytes->size()), offset, whence);
    if (target >= 0)
        m_position = target;
    return target;
}

} // namespace Game
