/*
 * Checks a filter that masks listed words in chat text, whatever their case and even with symbols
 * between the letters. The word list is static, so the fixture clears it before and after each
 * test. Filter is compared with fixed results or with a slow matcher, and IsExistBadWords must be
 * true exactly when Filter changes the text.
 */
#include "game/network/filter/BadWordsUtil.h"

#include "base/text/Strings.h"
#include "engine/assets/TextAsset.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace {

using namespace Game;
using Words = std::vector<std::string>;

class BadWords : public testing::Test {
protected:
    BadWords() { BadWordsUtil::Clear(); }
    ~BadWords() override { BadWordsUtil::Clear(); }
};

TEST_F(BadWords, MasksTheLettersAndLeavesTheSymbols) {
    const std::string longWord(300, 'q');
    // Symbols in a listed word count for nothing: "A-B" also matches "a b", and " - " has no
    // letters left and matches nothing. As "ab" ends first, "abc" becomes "**c". The fish gets two
    // stars, one for each of its UTF-16 units.
    BadWordsUtil::Init(Words{"  A-B\u3000", "abc", "x", "Щука", "坏蛋", "🐟", "z\uFFFF", longWord, " - "}, {});
    const std::pair<std::string, std::string> cases[] = {
        {"a b", "* *"},
        {"yABy", "y**y"},
        {"abc", "**c"},
        {"1X2x", "1*2*"},
        {"щУКА!", "****!"},
        {"大坏★蛋", "大*★*"},
        {"🐟🐠", "**🐠"},
        {"\uFFFFz\uFFFF", "\uFFFF**"},
        {"…—", "…—"},
        {"ba\xFF", "ba\xFF"},
        {longWord, std::string(300, '*')},
        {"", ""},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(BadWordsUtil::Filter(text), masked);
        EXPECT_EQ(BadWordsUtil::IsExistBadWords(text), text != masked) << text;
    }
}

TEST_F(BadWords, LoadsAddUp) {
    Testing::TempFolder folder;
    BadWordsUtil::Init(folder / "missing", "-");
    BadWordsUtil::Init(nullptr, "-");
    BadWordsUtil::Init(Words{}, "-");
    EXPECT_FALSE(BadWordsUtil::Inited);

    BadWordsUtil::Init(folder.Write("words", "\uFEFFab\rcd\nef\r\n"), "+");
    const TextAsset asset("gh\r\n\r\nij\nkl");
    BadWordsUtil::Init(&asset, "=");
    EXPECT_TRUE(BadWordsUtil::Inited);
    // The file splits at \r, \n and \r\n but the asset at \r\n alone, so "ij\nkl" is one word of
    // five characters. The "=" of the second load also works inside "cd" from the first, while "-"
    // came with loads that had no words, so "e-f" stays.
    EXPECT_EQ(BadWordsUtil::Filter("a+b c=d e-f gh ij ij\nkl", u'#'), "#+# #=# e-f ## ij #####");
}

std::string NaiveFilter(std::string text, const std::set<std::string>& words) {
    // Matching reads this copy, which masking does not touch, so overlapping words both count:
    // with "ab" and "bc" listed, "abc" becomes "###".
    const std::string lower = ToLower(text);
    for (std::size_t start = 0; start < text.size(); ++start) {
        std::string letters;
        std::string masked = text;
        for (std::size_t at = start; at < text.size() && !words.contains(letters); ++at) {
            if (lower[at] != ' ') {
                letters += lower[at];
                masked[at] = '#';
            }
        }
        if (words.contains(letters))
            text = masked;
    }
    return text;
}

TEST_F(BadWords, AgreesWithANaiveMatcher) {
    std::mt19937 random(1);
    const auto draw = [&](std::string_view alphabet, std::size_t length) {
        std::string text(length, ' ');
        std::ranges::generate(text, [&] { return alphabet[random() % alphabet.size()]; });
        return text;
    };
    std::set<std::string> words;
    // Shorter words arrive last and cut short the matches of longer ones. Each Init also repeats
    // the earlier words, which must do no harm.
    for (std::size_t length = 12; length >= 1; --length) {
        for (std::size_t i = 0; i < length * length / 4 + 1; ++i)
            words.insert(draw("abc", length));
        BadWordsUtil::Init(Words(words.begin(), words.end()), {});
        for (int i = 0; i < 200; ++i) {
            const std::string text = draw("abcABC ", random() % 60);
            const std::string expected = NaiveFilter(text, words);
            ASSERT_EQ(BadWordsUtil::Filter(text, u'#'), expected) << text;
            ASSERT_EQ(BadWordsUtil::IsExistBadWords(text), expected != text) << text;
        }
    }
}

} // namespace
