/*
 * Parses and formats the numbers, flags and enumeration values behind the header's templates. The
 * Try functions report a mismatch as nothing, and the To functions turn it into an exception,
 * except that an empty text counts as zero or false. Enumerations pass through std::int64_t here,
 * and ToEnum then checks the range of the real type.
 */
#include "game/datapool/records/ValueText.h"

#include "base/text/Format.h"
#include "base/text/Strings.h"

#include <algorithm>

namespace Game::ValueText {

std::string WithoutThousandsSeparators(std::string_view text) {
    const std::size_t first = text.find_first_of("0123456789,");
    // A comma ahead of the first digit separates nothing, so such a text goes to the parser
    // unchanged.
    if (first == text.npos || text[first] == ',')
        return std::string(text);
    // Commas are dropped only before the fraction or exponent: "1,234.5" becomes "1234.5", but
    // "1.5,0" keeps its comma.
    const std::size_t fraction = std::min(text.find_first_of(".eE"), text.size());
    return ReplaceAll(text.substr(0, fraction), ",", "").append(text.substr(fraction));
}

void RefuseNumber(std::string_view text) {
    std::string_view digits = Trim(text);
    if (digits.starts_with('+') || digits.starts_with('-'))
        digits.remove_prefix(1);
    // Parsing has already failed by now, so a text of digits alone can only be out of range: "300"
    // for a byte is a RangeError, "3x" a FormatError.
    if (!digits.empty() && digits.find_first_not_of("0123456789") == digits.npos)
        throw RangeError(Format("\"{0}\" is too large or too small for its type", text));
    throw FormatError(Format("\"{0}\" is not a valid number", text));
}

std::optional<bool> TryBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoreCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

bool ToBool(std::string_view text) {
    const auto flag = TryBool(text);
    if (!flag && !text.empty())
        throw FormatError(Format("\"{0}\" is neither true nor false", text));
    return flag.value_or(false);
}

std::int64_t ToEnumNumber(std::string_view text, std::span<const EnumMember> members) {
    if (text.empty())
        return 0;
    // Numbers are tried before names and need not belong to a member.
    if (const auto number = TryParse<std::int64_t>(text))
        return *number;
    std::int64_t flags = 0;
    for (const std::string& name : Split(text, ',')) {
        const auto member = std::ranges::find(members, Trim(name), &EnumMember::name);
        if (member == members.end())
            throw FormatError(Format("\"{0}\" is not a member of the enumeration", Trim(name)));
        // Names combine as bits, so members worth 1 and 4 listed together give 5.
        flags |= member->value;
    }
    return flags;
}

std::string FromEnumNumber(std::int64_t number, std::span<const EnumMember> members) {
    // When members share a value, the first listed gives the name. A combination without its own
    // member is written as its number, which ToEnumNumber reads back.
    const auto member = std::ranges::find(members, number, &EnumMember::value);
    return member != members.end() ? std::string(member->name) : std::to_string(number);
}

} // namespace Game::ValueText
