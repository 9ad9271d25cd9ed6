#pragma once

#include "game/network/buffer/LoopBufferOperator.h"

namespace Game {

class LoopBufferReadOperator final : public LoopBufferOperator, public IBufferReadOperator {
public:
    std::string ReadBytes(std::int32_t count) override;
    std::uint8_t ReadByte() override { return static_cast<std::uint8_t>(ReadBigEndian(1)); }
    std::int32_t ReadInt() override { return static_cast<std::int32_t>(ReadBigEndian(4)); }
    std::int16_t ReadShort() override { return static_cast<std::int16_t>(ReadBigEndian(2)); }

private:
    std::uint32_t ReadBigEndian(std::int32_t width);
    std::array<std::span<char>, 2> Take(std::int32_t count);
};

} // namespace Game
