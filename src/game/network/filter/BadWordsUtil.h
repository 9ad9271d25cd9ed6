#pragma once

#include "game/core/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TextAsset;
}

namespace Game {

/// Finds and masks forbidden words in what players write. Letter case is ignored, and so are the skip symbols
/// that players put between letters to dodge the filter. Main thread only.
///
/// Every load adds to the words and the skip symbols of the earlier ones. Without a skip list it uses that of
/// the previous load, at first a default one of punctuation and other symbols. An empty load is ignored.
class BadWordsUtil {
public:
    using SkipList = std::optional<std::string>;

    /// One word to a line. A missing file loads nothing.
    static void Init(const std::string& badWordsFilePath, const SkipList& skipList);
    /// Words separated by "\r\n"; a bare line feed separates nothing.
    static void Init(const TextAsset* badWordsAsset, const SkipList& skipList);
    static void Init(const std::vector<std::string>& badWords, const SkipList& skipList);
    /// Forgets every load, as before the first.
    static void Clear();

    static bool IsExistBadWords(std::string_view text);

    /// Replaces each UTF-16 unit of the bad words, and leaves the skip symbols among them. Of the words that
    /// start at one place, the shortest counts.
    static std::string Filter(std::string_view text, char16_t mask = u'*');

    /// Set by every load of words. Only the scripts read it.
    static inline bool Inited = false;
};

} // namespace Game
