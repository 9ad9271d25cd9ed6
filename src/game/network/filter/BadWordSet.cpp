/*
 * Finds the shortest listed word at a text's start by extending one hash unit by unit and testing
 * it against the bit tables that Add fills.
 */
#include "game/network/filter/BadWordSet.h"

namespace Game {

void BadWordSet::Add(std::u16string_view word) {
    if (word.empty())
        return;
    std::uint32_t hash = 0;
    for (const char16_t unit : word) {
        hash = Extend(hash, unit);
        m_prefixHashes[Slot(hash)] = true;
    }
    m_wordHashes[Slot(hash)] = true;
    m_firstUnits[word.front()] = true;
    m_longest = std::max(m_longest, word.size());
    m_words.emplace(word);
}

std::size_t BadWordSet::ShortestAtStart(std::u16string_view text) const {
    if (text.empty() || !m_firstUnits[text.front()])
        return 0;
    std::uint32_t hash = 0;
    for (std::size_t length = 1; length <= std::min(text.size(), m_longest); ++length) {
        hash = Extend(hash, text[length - 1]);
        // A clear bit proves that no word has this prefix, so nothing longer can match.
        if (!m_prefixHashes[Slot(hash)])
            break;
        // A set bit may be a collision, so the exact set decides.
        if (m_wordHashes[Slot(hash)] && m_words.contains(std::u16string(text.substr(0, length))))
            return length;
    }
    return 0;
}

} // namespace Game
