#include "game/network/buffer/LoopBuffer.h"

#include "base/text/Format.h"
#include "game/network/NetworkErrors.h"

#include <algorithm>

namespace Game {
namespace {

// Keeps the sum of a position and a count within 32 bits.
constexpr std::int32_t kMostCapacity = (1 << 30) - 1;

} // namespace

LoopBuffer::LoopBuffer(std::int32_t capacity) {
    if (capacity < 0 || capacity > kMostCapacity)
        throw RangeError("capacity is out of range");
    m_Buffer.resize(capacity + 1);
}

std::int32_t LoopBuffer::UnwrittenLineCount() const {
    return std::min(UnwrittenCount(), Length() - UnwrittenPosition());
}

std::int32_t LoopBuffer::WrittenLineCount() const {
    return std::min(WrittenCount(), Length() - WrittenPosition());
}

void LoopBuffer::Reset() {
    m_WrittenPosition = m_UnreadPosition = m_WrittenLimit = 0;
}

void LoopBuffer::IncreaseWritten(std::int32_t count) {
    Advance(m_WrittenLimit, count, UnwrittenCount());
}

void LoopBuffer::IncreaseRead(std::int32_t count) {
    Advance(m_UnreadPosition, count, UnreadCount());
}

void LoopBuffer::ClearRead() {
    m_WrittenPosition.store(UnreadPosition(), std::memory_order_release);
}

LoopBufferReadOperator LoopBuffer::CreateBufferReadOperator() {
    LoopBufferReadOperator reader;
    reader.SetBuffer(this);
    return reader;
}

LoopBufferWriteOperator LoopBuffer::CreateBufferWriteOperator() {
    LoopBufferWriteOperator writer;
    writer.SetBuffer(this);
    return writer;
}

std::string LoopBuffer::ToString() const {
    return Format("UnwrittenPosition:{0} WrittenCount:{1} WrittenPosition:{2} UnreadPosition:{3} "
                  "UnwrittenCount:{4} ReadCount:{5} UnreadCount:{6}",
                  UnwrittenPosition(), WrittenCount(), WrittenPosition(), UnreadPosition(), UnwrittenCount(),
                  ReadCount(), UnreadCount());
}

void LoopBuffer::Advance(std::atomic<std::int32_t>& position, std::int32_t count, std::int32_t most) {
    if (count < 0)
        throw ArgumentError("count can't be negative.");
    if (count > most)
        throw BufferOutOfRangeException();
    position.store((position.load(std::memory_order_acquire) + count) % Length(), std::memory_order_release);
}

} // namespace Game
