#include "game/media/video/LeadingPicture.h"

#include <optional>

extern "C" {
#include <libavcodec/codec_id.h>
}

namespace Game {
namespace {

/// The bits of a unit's payload, without the bytes that keep start codes out of it; zeros past its end.
class PayloadBits {
public:
    explicit PayloadBits(std::span<const std::uint8_t> data) : m_data(data) {}

    int Bit() {
        if (m_bit == 0) {
            m_byte = NextByte();
            m_bit = 8;
        }
        --m_bit;
        return (m_byte >> m_bit) & 1;
    }

    /// An unsigned Exp-Golomb code; -1 when it runs past 31 bits.
    std::int64_t Unsigned() {
        int zeros = 0;
        while (Bit() == 0) {
            if (++zeros > 31)
                return -1;
        }
        std::int64_t value = 1;
        for (int index = 0; index < zeros; ++index)
            value = value << 1 | Bit();
        return value - 1;
    }

private:
    int NextByte() {
        if (m_at >= m_data.size())
            return 0;
        if (m_zeros >= 2 && m_data[m_at] == 3) {
            m_zeros = 0;
            if (++m_at >= m_data.size())
                return 0;
        }
        const std::uint8_t byte = m_data[m_at++];
        m_zeros = byte == 0 ? m_zeros + 1 : 0;
        return byte;
    }

    std::span<const std::uint8_t> m_data;
    std::size_t m_at = 0;
    int m_zeros = 0;
    int m_byte = 0;
    int m_bit = 0;
};

// What `read` answers for the first unit, of those after each start code, that it answers for; false when
// it answers for none.
template <class Read>
bool FirstAnswer(std::span<const std::uint8_t> data, Read read) {
    for (std::size_t at = 0; at + 3 < data.size(); ++at) {
        if (data[at] != 0 || data[at + 1] != 0 || data[at + 2] != 1)
            continue;
        if (const std::optional<bool> answer = read(data.subspan(at + 3)))
            return *answer;
        at += 2;
    }
    return false;
}

// A slice's type follows the number of its first macroblock.
bool IsH264B(std::span<const std::uint8_t> data) {
    return FirstAnswer(data, [](std::span<const std::uint8_t> unit) -> std::optional<bool> {
        const int type = unit[0] & 0x1f;
        if (type != 1 && type != 5)
            return std::nullopt;
        PayloadBits bits(unit.subspan(1));
        bits.Unsigned();
        return bits.Unsigned() % 5 == 1;
    });
}

// RADL_N, RADL_R, RASL_N and RASL_R are the leading pictures' own unit types.
bool IsHevcLeading(std::span<const std::uint8_t> data) {
    return FirstAnswer(data, [](std::span<const std::uint8_t> unit) -> std::optional<bool> {
        const int type = unit[0] >> 1 & 0x3f;
        if (type >= 32)
            return std::nullopt;
        return type >= 6 && type <= 9;
    });
}

// A plane's coding type is the first two bits after its start code.
bool IsMpeg4B(std::span<const std::uint8_t> data) {
    return FirstAnswer(data, [](std::span<const std::uint8_t> unit) -> std::optional<bool> {
        if (unit[0] != 0xb6 || unit.size() < 2)
            return std::nullopt;
        return unit[1] >> 6 == 2;
    });
}

} // namespace

bool IsLeadingPicture(int codecId, std::span<const std::uint8_t> data) {
    switch (codecId) {
    case AV_CODEC_ID_H264:
        return IsH264B(data);
    case AV_CODEC_ID_HEVC:
        return IsHevcLeading(data);
    case AV_CODEC_ID_MPEG4:
        return IsMpeg4B(data);
    default:
        return false;
    }
}

} // namespace Game
