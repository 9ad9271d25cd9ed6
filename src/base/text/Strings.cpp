/*
 * Text helpers that work byte by byte and change the case of ASCII letters only, so UTF-8
 * sequences pass through them intact. Most build a new string, but Trim returns a view into its
 * argument and NullEndedPointers returns pointers into the caller's strings, so those results last
 * no longer than that storage.
 */
#include "base/text/Strings.h"

#include <algorithm>

namespace Base {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Both sides are folded while they are compared, so neither is copied.
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    // With nothing to keep, the result is an empty view at the end of the text, still pointing
    // into it.
    if (first == text.npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        fields.emplace_back(text.substr(0, end));
    // What follows the last separator is a field even when empty: "a," gives "a" and "", and an
    // empty text gives one empty field.
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // A last line without a break makes the search return npos, which min cuts down to the
        // rest of the text.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        if (!text.empty())
            text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string result;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != parts.data())
            result += separator;
        result += part;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 again and again without shortening the text, hence the
    // test before the search. Replacements are not searched again: "aaa" with "aa" turned into "b"
    // gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToHex(std::string_view bytes) {
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string result;
    // Unsigned, since a negative char would give a negative index into the digits.
    for (const unsigned char byte : bytes)
        result.append({digits[byte >> 4], digits[byte & 15]});
    return result;
}

std::vector<char*> NullEndedPointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace Base
