#include "game/network/buffer/LoopBufferOperator.h"

#include "game/network/NetworkErrors.h"

#include <algorithm>

namespace Game {
namespace {

std::int32_t Within(std::int64_t value, std::int32_t most, const char* name) {
    if (value < 0 || value > most)
        throw RangeError(std::string(name) + " is out of range");
    return static_cast<std::int32_t>(value);
}

} // namespace

void LoopBufferOperator::SetBuffer(IBuffer* buffer, std::int32_t position, std::int32_t size) {
    if (!buffer)
        throw NullError("buffer is null");
    m_Buffer = buffer;
    m_LeftLimitPosition = m_Position = m_Size = 0;
    SetArea(position, size);
}

void LoopBufferOperator::SetArea(std::int32_t position, std::int32_t size) {
    const std::int32_t capacity = Buffer().Capacity();
    const std::int32_t start = Within(position % (capacity + 1), capacity, "position");
    m_Size = Within(size, capacity, "size");
    m_LeftLimitPosition = start;
    m_Position = 0;
}

std::int32_t LoopBufferOperator::AbsolutePosition() const {
    return (m_LeftLimitPosition + m_Position) % (Buffer().Capacity() + 1);
}

void LoopBufferOperator::Seek(std::int32_t position) {
    m_Position = Within(position, m_Size, "position");
}

void LoopBufferOperator::SeekDelta(std::int32_t delta) {
    m_Position = Within(std::int64_t{m_Position} + delta, m_Size, "delta");
}

IBuffer& LoopBufferOperator::Buffer() const {
    if (!m_Buffer)
        throw NoBufferException();
    return *m_Buffer;
}

bool LoopBufferOperator::HasLeft(std::int64_t count) const {
    if (count < 0)
        throw ArgumentError("count can't be negative.");
    return count <= LeftCount();
}

std::array<std::span<char>, 2> LoopBufferOperator::Pieces(std::size_t count) const {
    const std::span<char> all = Buffer().InnerBuffer();
    const std::span<char> toEnd = all.subspan(AbsolutePosition());
    const std::size_t beforeWrap = std::min(count, toEnd.size());
    return {toEnd.first(beforeWrap), all.first(count - beforeWrap)};
}

} // namespace Game
