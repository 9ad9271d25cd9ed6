#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Game {

/// Forbidden words, kept so that a look-up costs about the same however many there are. Words and texts are
/// UTF-16 units that are compared as they are. Too large for the stack.
class BadWordSet {
public:
    /// An empty word is ignored.
    void Add(std::u16string_view word);

    /// The length of the shortest word that the text begins with, or 0.
    std::size_t ShortestAtStart(std::u16string_view text) const;

private:
    static constexpr int kHashBits = 21;

    static std::uint32_t Extend(std::uint32_t hash, char16_t unit) { return (hash + unit + 1) * 0x9E3779B1u; }
    static std::size_t Slot(std::uint32_t hash) { return hash >> (32 - kHashBits); }

    std::unordered_set<std::u16string> m_words;
    std::size_t m_longest = 0;

    // These rule nearly every candidate out before a string is built. Tables of single units would not do: a
    // long list has every letter at every position.
    std::bitset<0x10000> m_firstUnits;
    std::bitset<1 << kHashBits> m_prefixHashes;
    std::bitset<1 << kHashBits> m_wordHashes;
};

} // namespace Game
