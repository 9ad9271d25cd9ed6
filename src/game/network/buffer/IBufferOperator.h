#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

/// A cursor inside an area of a ring. Operators never move the ring's own positions. Integers are big-endian.
class IBufferSeeker {
public:
    virtual ~IBufferSeeker() = default;

    /// Counted from the start of the area.
    virtual std::int32_t Position() const = 0;
    virtual std::int32_t LeftCount() const = 0;
    virtual std::int32_t Size() const = 0;

    /// Both throw RangeError rather than leave the area.
    virtual void Seek(std::int32_t position) = 0;
    virtual void SeekDelta(std::int32_t delta) = 0;
};

class IBufferOperator : public virtual IBufferSeeker {
public:
    /// Selects `size` bytes from an array index on and rewinds. Both the index and the area may wrap.
    virtual void SetArea(std::int32_t position, std::int32_t size) = 0;
};

/// A read past the end of the area throws BufferOutOfRangeException and reads nothing.
class IBufferReader : public virtual IBufferSeeker {
public:
    virtual std::string ReadBytes(std::int32_t count) = 0;
    virtual std::uint8_t ReadByte() = 0;
    virtual std::int32_t ReadInt() = 0;
    virtual std::int16_t ReadShort() = 0;
};

/// A write past the end of the area throws BufferOutOfRangeException and writes nothing.
class IBufferWriter : public virtual IBufferSeeker {
public:
    /// Single values move the cursor.
    virtual void Write(std::int16_t value) = 0;
    virtual void Write(std::int32_t value) = 0;
    virtual void Write(std::uint8_t value) = 0;

    /// Bulk writes leave the cursor where it is; use SeekDelta to go on behind them.
    virtual void Write(std::string_view bytes) = 0;
    virtual void Write(const void* memory, std::int32_t count) = 0;
    virtual void WriteBlank(std::int32_t count) = 0;
};

class IBufferReadOperator : public virtual IBufferOperator, public IBufferReader {};

class IBufferWriteOperator : public virtual IBufferOperator, public IBufferWriter {};

} // namespace Game
