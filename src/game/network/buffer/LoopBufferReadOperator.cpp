#include "game/network/buffer/LoopBufferReadOperator.h"

#include "game/network/NetworkErrors.h"

namespace Game {

std::string LoopBufferReadOperator::ReadBytes(std::int32_t count) {
    const auto pieces = Take(count);
    std::string bytes;
    bytes.reserve(count);
    for (const auto piece : pieces)
        bytes.append(piece.data(), piece.size());
    return bytes;
}

std::uint32_t LoopBufferReadOperator::ReadBigEndian(std::int32_t width) {
    std::uint32_t value = 0;
    for (const auto piece : Take(width)) {
        for (const unsigned char byte : piece)
            value = value << 8 | byte;
    }
    return value;
}

std::array<std::span<char>, 2> LoopBufferReadOperator::Take(std::int32_t count) {
    if (!HasLeft(count))
        throw BufferOutOfRangeException();
    const auto pieces = Pieces(count);
    SeekDelta(count);
    return pieces;
}

} // namespace Game
