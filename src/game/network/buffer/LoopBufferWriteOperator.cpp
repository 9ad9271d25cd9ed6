#include "game/network/buffer/LoopBufferWriteOperator.h"

#include "base/text/Format.h"
#include "game/network/NetworkErrors.h"

#include <algorithm>

namespace Game {

void LoopBufferWriteOperator::Write(std::string_view bytes) {
    RequireRoom(std::ssize(bytes));
    for (const auto piece : Pieces(bytes.size()))
        bytes.remove_prefix(bytes.copy(piece.data(), piece.size()));
}

void LoopBufferWriteOperator::Write(const void* memory, std::int32_t count) {
    RequireRoom(count);
    if (!memory && count > 0)
        throw NullError("memory is null");
    Write(std::string_view(static_cast<const char*>(memory), count));
}

void LoopBufferWriteOperator::WriteBlank(std::int32_t count) {
    RequireRoom(count);
    for (const auto piece : Pieces(count))
        std::ranges::fill(piece, '\0');
}

void LoopBufferWriteOperator::WriteBigEndian(std::uint32_t value, std::int32_t width) {
    if (!HasLeft(width))
        throw BufferOutOfRangeException(DescribeArea());
    std::int32_t following = width;
    for (const auto piece : Pieces(width)) {
        for (char& byte : piece)
            byte = static_cast<char>(value >> 8 * --following);
    }
    SeekDelta(width);
}

void LoopBufferWriteOperator::RequireRoom(std::int64_t count) const {
    if (!HasLeft(count))
        throw BufferOutOfRangeException(DescribeArea() + Format(" needCount:{0}", count));
}

std::string LoopBufferWriteOperator::DescribeArea() const {
    return Format("LeftCount:{0} AbsolutePosition:{1} m_Position:{2} m_Size:{3} UnwrittenPosition:{4}",
                  LeftCount(), AbsolutePosition(), Position(), Size(), Buffer().UnwrittenPosition());
}

} // namespace Game
