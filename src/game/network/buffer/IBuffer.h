#pragma once

#include <cstdint>
#include <span>

namespace Game {

/// A byte ring between one producer and one consumer. Positions are indexes into the inner array.
///
/// Going round from WrittenPosition, the ring holds the bytes that are read but not yet released, then the
/// unread ones, then the free space.
class IBuffer {
public:
    virtual ~IBuffer() = default;

    /// One byte longer than the capacity, so that a full ring differs from an empty one.
    virtual std::span<char> InnerBuffer() = 0;
    virtual std::int32_t Capacity() const = 0;

    virtual std::int32_t UnwrittenPosition() const = 0;
    virtual std::int32_t UnwrittenCount() const = 0;
    virtual std::int32_t WrittenPosition() const = 0;
    virtual std::int32_t WrittenCount() const = 0;
    virtual std::int32_t ReadCount() const = 0;
    virtual std::int32_t UnreadPosition() const = 0;
    virtual std::int32_t UnreadCount() const = 0;

    /// Empties the ring. Only while neither side is using it.
    virtual void Reset() = 0;

    /// The producer commits bytes that it has put at UnwrittenPosition. This and IncreaseRead throw
    /// ArgumentError for a negative count and BufferOutOfRangeException for one that is too large.
    virtual void IncreaseWritten(std::int32_t count) = 0;
    /// The consumer marks bytes as read. They stay untouched until ClearRead.
    virtual void IncreaseRead(std::int32_t count) = 0;
    /// The consumer hands the space of all read bytes back to the producer.
    virtual void ClearRead() = 0;
};

} // namespace Game
