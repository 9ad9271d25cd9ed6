/*
 * Loads forbidden words and skip symbols into one shared set of tables, then searches or masks
 * texts against them. Words and texts go through the same Normalise, so a match is a plain
 * comparison of units. Filter walks the original and the normalised text side by side to learn
 * which original units to mask.
 */
#include "game/network/filter/BadWordsUtil.h"

#include "base/NeverDestroyed.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/assets/TextAsset.h"
#include "game/network/filter/BadWordSet.h"

#include <clocale>
#include <cwctype>
#include <ranges>

namespace Game {
namespace {

// One entry for each value of a char16_t, so any unit can index the tables without a range check.
constexpr std::size_t kUnitCount = 0x10000;

constexpr std::string_view kDefaultSkipList =
    " \t\r\n"
    "`~!@#$%^&*()_+-=[]\\;',./{}|:\"<>?"
    "·~！@#￥%……&*（）——+-=【】、；’，。、{}|：”《》？"
    "αβγδεζηθικλμνξοπρστυφχψω"
    "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"
    "。，、；：？！…—·ˉ¨‘’“”々～‖∶＂＇｀｜〃〔〕〈〉《》「」『』．〖〗【】（）［］｛｝"
    "ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫ"
    "≈≡≠＝≤≥＜＞≮≯∷±＋－×÷／∫∮∝∞∧∨∑∏∪∩∈∵∴⊥∥∠⌒⊙≌∽√"
    "§№☆★○●◎◇◆□℃‰€■△▲※→←↑↓〓¤°＃＆＠＼︿＿￣―♂♀"
    "┌┍┎┐┑┒┓─┄┈├┝┞┟┠┡┢┣│┆┊┬┭┮┯┰┱┲┳┼┽┾┿╀╁╂╃└┕┖┗┘┙┚┛━┅┉"
    "┤┥┦┧┨┩┪┫┃┇┋┴┵┶┷┸┹┺┻╋╊╉╈╇╆╅╄";

constexpr std::u16string_view kWhiteSpace = u" \t\n\v\f\r\x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005"
                                            u"\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";

struct Tables {
    Tables() {
        // This locale is part of the C library and knows every alphabet, whatever the player's own is.
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        for (std::size_t unit = 0; unit < kUnitCount; ++unit)
            lowerCase[unit] =
                static_cast<char16_t>(unicode ? towlower_l(unit, unicode) : std::towlower(unit));
        if (unicode)
            freelocale(unicode);
    }

    BadWordSet badWordSet;
    std::string toSkipList{kDefaultSkipList};
    std::bitset<kUnitCount> toSkipBitArray;
    std::array<char16_t, kUnitCount> lowerCase;
};

Tables& TheTables() {
    return NeverDestroyed<Tables>();
}

// For text that is all white space the first search finds nothing and the whole text is removed.
// The second search then gives npos, and npos + 1 wraps to 0, so the result is empty.
std::u16string_view TrimWhiteSpace(std::u16string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

/// Without the skip symbols and in lower case: the form in which words and texts are compared.
std::u16string Normalise(std::u16string_view text) {
    const Tables& tables = TheTables();
    std::u16string letters;
    letters.reserve(text.size());
    for (const char16_t unit : text) {
        // The skip test sees the unit before it is lowered, so a letter in the skip list is
        // skipped in the listed case alone.
        if (!tables.toSkipBitArray[unit])
            letters += tables.lowerCase[unit];
    }
    return letters;
}

} // namespace

void BadWordsUtil::Init(const std::string& badWordsFilePath, const SkipList& skipList) {
    std::error_code ignored;
    // With an error code the check answers false for a path it cannot examine, where the other
    // overload would throw.
    if (std::filesystem::is_regular_file(badWordsFilePath, ignored))
        Init(SplitLines(WithoutByteOrderMark(ReadFile(badWordsFilePath))), skipList);
}

void BadWordsUtil::Init(const TextAsset* badWordsAsset, const SkipList& skipList) {
    if (!badWordsAsset)
        return;
    std::vector<std::string> words;
    const std::string text = badWordsAsset->Text();
    for (const auto word : std::views::split(text, std::string_view("\r\n"))) {
        if (!word.empty())
            words.emplace_back(word.begin(), word.end());
    }
    Init(words, skipList);
}

void BadWordsUtil::Init(const std::vector<std::string>& badWords, const SkipList& skipList) {
    if (badWords.empty())
        return;
    Tables& tables = TheTables();
    // The new list replaces the remembered text, but bits set by earlier loads stay until Clear.
    if (skipList)
        tables.toSkipList = *skipList;
    // The skip bits must be set before the words are normalised. Otherwise a word would keep
    // symbols that texts lose, and could not match.
    for (const char16_t unit : ToUtf16(tables.toSkipList))
        tables.toSkipBitArray[unit] = true;
    // A word made up of skip symbols normalises to nothing, and Add ignores it.
    for (const std::string& word : badWords)
        tables.badWordSet.Add(Normalise(TrimWhiteSpace(ToUtf16(word))));
    Inited = true;
}

void BadWordsUtil::Clear() {
    Tables& tables = TheTables();
    tables.badWordSet = {};
    tables.toSkipList = kDefaultSkipList;
    tables.toSkipBitArray.reset();
    Inited = false;
}

bool BadWordsUtil::IsExistBadWords(std::string_view text) {
    const BadWordSet& words = TheTables().badWordSet;
    const std::u16string letters = Normalise(ToUtf16(text));
    for (std::u16string_view rest = letters; !rest.empty(); rest.remove_prefix(1)) {
        if (words.ShortestAtStart(rest) > 0)
            return true;
    }
    return false;
}

std::string BadWordsUtil::Filter(std::string_view text, char16_t mask) {
    const Tables& tables = TheTables();
    std::u16string units = ToUtf16(text);
    const std::u16string letters = Normalise(units);

    // Words may overlap, so one is looked for at every letter, masked or not.
    std::u16string_view rest = letters;
    std::size_t toMask = 0;
    bool changed = false;
    // At each unit that is not skipped, rest begins with that unit's normalised form. Normalise
    // drops units by the same bits, which keeps the two in step.
    for (char16_t& unit : units) {
        if (tables.toSkipBitArray[unit])
            continue;
        // The longer of the running mask and a new match wins. With the words "abc" and "cd", the
        // text "ab-cde" sets 3 at a, has 1 left at c, where "cd" raises it to 2, and ends as
        // "**-**e".
        toMask = std::max(toMask, tables.badWordSet.ShortestAtStart(rest));
        rest.remove_prefix(1);
        if (toMask > 0) {
            --toMask;
            unit = mask;
            changed = true;
        }
    }
    // An unchanged text is returned as its own bytes, not converted back from UTF-16.
    return changed ? ToUtf8(units) : std::string(text);
}

} // namespace Game
