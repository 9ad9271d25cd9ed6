/*
 * Encodes and decodes code page 936 through two lookup tables, filled when the one instance is
 * built. The constructor asks the platform's codec for the character of each possible byte pair
 * and records it in both directions; after that the tables are only read. Single-byte characters
 * bypass them.
 */
#include "game/datapool/native/AOTEncoding936.h"

#include "base/text/Unicode.h"
#include "game/datapool/native/PlatformCodec.h"

namespace Game {
namespace {

constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kFirstTrail = 0x40;
constexpr unsigned kLastLeadOrTrail = 0xFE;
constexpr std::size_t kTableSize = 0x10000;

bool IsSingleByte(char32_t value) {
    return value <= 0x80 || value == 0xFF;
}

bool IsTrail(unsigned char byte) {
    return byte >= kFirstTrail && byte <= kLastLeadOrTrail;
}

} // namespace

const AOTEncoding936& AOTEncoding936::GetEncoding() {
    // A static local is built once even if several threads arrive together, and a constructor that
    // throws is tried again at the next call.
    static const AOTEncoding936 encoding;
    return encoding;
}

// Only the pairs come from the C library, which takes 0x80 for the euro sign and refuses 0xFF.
AOTEncoding936::AOTEncoding936() : m_characterOfPair(kTableSize), m_pairOfCharacter(kTableSize) {
    PlatformCodec platform(kCodePage);
    for (unsigned lead = kFirstLead; lead <= kLastLeadOrTrail; ++lead) {
        for (unsigned trail = kFirstTrail; trail <= kLastLeadOrTrail; ++trail) {
            const std::u16string text = platform.Decode(std::string{char(lead), char(trail)});
            // For a pair it cannot convert, the codec gives "?" and goes on from the trail byte,
            // as in "?@", which the length test drops. Characters with a single-byte form get no
            // pair, so encoding stays unambiguous.
            if (text.size() != 1 || IsSingleByte(text[0]))
                continue;
            // Lead 0xB0 and trail 0xA1 make 0xB0A1, which is both the index and the stored value.
            const auto pair = static_cast<std::uint16_t>(lead << 8 | trail);
            m_characterOfPair[pair] = text[0];
            m_pairOfCharacter[text[0]] = pair;
        }
    }
}

std::string AOTEncoding936::Encode(std::u16string_view text) const {
    std::string bytes;
    // Whole characters are needed here: a surrogate pair becomes one value above 0xFFFF, fails the
    // range test and gives one "?" instead of two.
    for (const char32_t character : ToUtf32(ToUtf8(text))) {
        if (IsSingleByte(character))
            bytes += static_cast<char>(character);
        else if (const std::uint16_t pair = character < kTableSize ? m_pairOfCharacter[character] : 0)
            bytes += {static_cast<char>(pair >> 8), static_cast<char>(pair)};
        else
            bytes += '?';
    }
    return bytes;
}

std::u16string AOTEncoding936::Decode(std::string_view bytes) const {
    std::u16string text;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (IsSingleByte(byte)) {
            text += byte;
            continue;
        }
        // A lead byte without its trail does not swallow the digit or line break that follows it.
        const bool isPair = at + 1 < bytes.size() && IsTrail(bytes[at + 1]);
        // The byte is 0x81 to 0xFE by now, so the index stays inside the table. The trail is
        // consumed even when the pair has no character, which gives one "?" for both bytes.
        const char16_t character =
            isPair ? m_characterOfPair[byte << 8 | static_cast<unsigned char>(bytes[++at])] : 0;
        text += character != 0 ? character : u'?';
    }
    return text;
}

} // namespace Game
