/*
 * Decides from two neighbouring characters alone whether a line may end between them, using
 * character tables and code point ranges.
 */
#include "engine/canvas/text/LineBreaks.h"

#include <string_view>

namespace Engine::UI {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}’”…、。々〉》」』】〕ぁぃぅぇぉっゃゅょァィゥェォッャュョ・ー！％），．：；？］｝～";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛￥";

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsThaiLeadingVowel(char32_t c) {
    return c >= 0x0E40 && c <= 0x0E44;
}

} // namespace

bool IsBreakingSpace(char32_t character) {
    return character == ' ' || character == 0x3000 || character == kZeroWidthSpace;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // These refusals come first and outrank the rules below: a space, for one, stays on the line
    // of the word before it.
    if (IsBreakingSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos ||
        kNeverLast.find(before) != kNeverLast.npos)
        return false;
    // A digit after the hyphen gives no break, so "-5" stays whole.
    const bool afterHyphen = before == '-' && (after < '0' || after > '9');
    return IsBreakingSpace(before) || afterHyphen || IsWide(before) || IsWide(after) ||
           IsThaiLeadingVowel(after);
}

} // namespace Engine::UI
