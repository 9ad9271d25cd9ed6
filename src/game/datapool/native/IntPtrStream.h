#pragma once

#include "base/Error.h"
#include "game/core/Prelude.h"

#include <cstdint>
#include <span>

namespace Game {

class EndOfStreamError : public IoError {
public:
    EndOfStreamError() : IoError("the position is outside the stream") {}
};

/// A read-only, seekable stream over memory that it does not own. A move that would leave the data throws
/// EndOfStreamError and leaves the position as it was.
class IntPtrStream {
public:
    enum class SeekOrigin { Begin, Current, End };

    IntPtrStream(const void* pointer, std::int32_t length);

    bool CanRead() const { return true; }
    bool CanSeek() const { return true; }
    bool CanWrite() const { return false; }
    std::int32_t Length() const { return m_dataLen; }

    std::int32_t Position() const { return m_pos; }
    /// Not checked until the stream is next used.
    void SetPosition(std::int32_t position) { m_pos = position; }
    const char* CurPtr() const;
    void IncreaseOffset(std::int32_t count);
    /// Returns the new position.
    std::int32_t Seek(std::int32_t offset, SeekOrigin origin);

    /// Copies what is left, up to `count` bytes, into the buffer at `offset`, and returns how many. Throws
    /// RangeError when they do not fit.
    std::int32_t Read(std::span<char> buffer, std::int32_t offset, std::int32_t count);
    /// Throws at the end.
    std::uint8_t ReadByte();

    /// There is never anything to flush.
    void Flush() {}
    /// Both throw StateError.
    void SetLength(std::int32_t length);
    void Write(std::span<const char> buffer, std::int32_t offset, std::int32_t count);

private:
    std::int32_t Checked(std::int64_t position) const;

    const char* m_pData;
    std::int32_t m_dataLen;
    std::int32_t m_pos = 0;
};

} // namespace Game
