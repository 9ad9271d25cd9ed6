#pragma once

#include "game/network/buffer/IBuffer.h"
#include "game/network/buffer/LoopBufferReadOperator.h"
#include "game/network/buffer/LoopBufferWriteOperator.h"

#include <atomic>
#include <vector>

namespace Game {

/// A ring of fixed capacity. One thread may produce while another consumes, without a lock.
class LoopBuffer : public IBuffer {
public:
    explicit LoopBuffer(std::int32_t capacity);

    std::span<char> InnerBuffer() final { return m_Buffer; }
    std::int32_t Capacity() const final { return Length() - 1; }

    std::int32_t UnwrittenPosition() const final { return m_WrittenLimit.load(std::memory_order_acquire); }
    std::int32_t UnwrittenCount() const final { return Capacity() - WrittenCount(); }
    std::int32_t WrittenPosition() const final { return m_WrittenPosition.load(std::memory_order_acquire); }
    std::int32_t WrittenCount() const final { return Distance(WrittenPosition(), UnwrittenPosition()); }
    std::int32_t ReadCount() const final { return Distance(WrittenPosition(), UnreadPosition()); }
    std::int32_t UnreadPosition() const final { return m_UnreadPosition.load(std::memory_order_acquire); }
    std::int32_t UnreadCount() const final { return Distance(UnreadPosition(), UnwrittenPosition()); }

    /// The free bytes, and the committed ones, that lie in one piece before the array's end.
    std::int32_t UnwrittenLineCount() const;
    std::int32_t WrittenLineCount() const;

    void Reset() final;
    void IncreaseWritten(std::int32_t count) final;
    void IncreaseRead(std::int32_t count) final;
    void ClearRead() final;

    /// Operators start with an empty area and must not outlive the ring.
    LoopBufferReadOperator CreateBufferReadOperator();
    LoopBufferWriteOperator CreateBufferWriteOperator();

    std::string ToString() const;

private:
    std::int32_t Length() const { return static_cast<std::int32_t>(m_Buffer.size()); }
    std::int32_t Distance(std::int32_t from, std::int32_t to) const {
        return to >= from ? to - from : to - from + Length();
    }
    void Advance(std::atomic<std::int32_t>& position, std::int32_t count, std::int32_t most);

    std::vector<char> m_Buffer;
    std::atomic<std::int32_t> m_WrittenPosition = 0;
    std::atomic<std::int32_t> m_UnreadPosition = 0;
    std::atomic<std::int32_t> m_WrittenLimit = 0;
};

} // namespace Game
