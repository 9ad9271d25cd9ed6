#pragma once

#include "game/network/buffer/LoopBufferOperator.h"

namespace Game {

class LoopBufferWriteOperator final : public LoopBufferOperator, public IBufferWriteOperator {
public:
    void Write(std::int16_t value) override { WriteBigEndian(value, 2); }
    void Write(std::int32_t value) override { WriteBigEndian(value, 4); }
    void Write(std::uint8_t value) override { WriteBigEndian(value, 1); }

    void Write(std::string_view bytes) override;
    void Write(const void* memory, std::int32_t count) override;
    void WriteBlank(std::int32_t count) override;

private:
    void WriteBigEndian(std::uint32_t value, std::int32_t width);
    void RequireRoom(std::int64_t count) const;
    std::string DescribeArea() const;
};

} // namespace Game
