#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// Code page 936, which is GBK. U+0000 to U+0080 and U+00FF are the single byte of the same value. Whatever
/// the table lacks becomes "?", in either direction.
class AOTEncoding936 {
public:
    static constexpr std::int32_t kCodePage = 936;

    /// The process's one codec, built on first use. Throws ArgumentError on a platform without the table.
    static const AOTEncoding936& GetEncoding();

    std::string Encode(std::u16string_view text) const;
    std::u16string Decode(std::string_view bytes) const;

private:
    AOTEncoding936();

    /// Both hold the two-byte characters only, with the lead byte high, and 0 for none.
    std::vector<char16_t> m_characterOfPair;
    std::vector<std::uint16_t> m_pairOfCharacter;
};

} // namespace Game
