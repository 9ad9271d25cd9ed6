#pragma once

#include <cstdint>

namespace Game {

/// Where the video library's custom input reads a container from. Answers follow the library's callbacks:
/// a byte count or a negative error code, and for Seek the new position or a negative code. Seek's `whence`
/// is SEEK_SET, SEEK_CUR, SEEK_END or the library's AVSEEK_SIZE.
class VideoReader {
public:
    virtual ~VideoReader() = default;

    virtual int Read(std::uint8_t* buffer, int size) = 0;
    virtual std::int64_t Seek(std::int64_t offset, int whence) = 0;

protected:
    /// Where SEEK_SET, SEEK_CUR or SEEK_END lands, from 0 to the end itself; AVERROR(EINVAL) for anything
    /// else, an overflow included.
    static std::int64_t Resolve(std::int64_t position, std::int64_t total, std::int64_t offset, int whence);
};

} // namespace Game
