#pragma once

#include "game/media/video/VideoReader.h"

#include <memory>
#include <string>

namespace Game {

/// Reads a whole file held in memory, in place. It keeps the bytes alive itself, so whoever gave them may
/// drop them. One thread at a time.
class MemoryVideoReader final : public VideoReader {
public:
    explicit MemoryVideoReader(std::shared_ptr<const std::string> bytes) : m_bytes(std::move(bytes)) {}

    /// AVERROR_EOF at the end.
    int Read(std::uint8_t* buffer, int size) override;
    /// Any position from 0 to the end itself; AVERROR(EINVAL) otherwise, and for AVSEEK_SIZE.
    std::int64_t Seek(std::int64_t offset, int whence) override;

    std::int64_t Position() const { return m_position; }

private:
    std::shared_ptr<const std::string> m_bytes;
    std::int64_t m_position = 0;
};

} // namespace Game
