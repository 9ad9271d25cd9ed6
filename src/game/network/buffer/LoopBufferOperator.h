#pragma once

#include "game/network/buffer/IBuffer.h"
#include "game/network/buffer/IBufferOperator.h"

#include <array>

namespace Game {

/// The area and the cursor that reading and writing operators share. One thread at a time.
class LoopBufferOperator : public virtual IBufferOperator {
public:
    /// Binds a ring, which must outlive the operator, and selects an area.
    void SetBuffer(IBuffer* buffer, std::int32_t position = 0, std::int32_t size = 0);
    void SetArea(std::int32_t position, std::int32_t size) final;

    std::int32_t Position() const final { return m_Position; }
    std::int32_t LeftCount() const final { return m_Size - m_Position; }
    std::int32_t Size() const final { return m_Size; }
    /// The array index of the next byte.
    std::int32_t AbsolutePosition() const;

    void Seek(std::int32_t position) final;
    void SeekDelta(std::int32_t delta) final;

protected:
    /// Throws NoBufferException when none is bound.
    IBuffer& Buffer() const;

    /// Whether so many bytes lie behind the cursor. Throws ArgumentError for a negative count.
    bool HasLeft(std::int64_t count) const;

    /// The next bytes, for which HasLeft holds: those before the array's end and those after the wrap.
    std::array<std::span<char>, 2> Pieces(std::size_t count) const;

private:
    IBuffer* m_Buffer = nullptr;
    std::int32_t m_LeftLimitPosition = 0;
    std::int32_t m_Position = 0;
    std::int32_t m_Size = 0;
};

} // namespace Game
