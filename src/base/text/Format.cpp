/*
 * Expands a pattern in one pass. FormatValues copies plain text and doubled braces, and hands what
 * stands between single braces to Fill, which picks the value and passes a number that has a form
 * on to NumberInForm. Each of the three can throw FormatError.
 */
#include "base/text/Format.h"

#include "base/text/NumberText.h"

#include <fmt/format.h>

namespace Base {
namespace {

std::string NumberInForm(const Value& number, std::string_view form) {
    // The length of such a form is the least width, and the zeros after the point are the
    // decimals: "00.00" gives width 5 and 2 decimals, so 3.14159 becomes "03.14".
    if (form.find_first_not_of("0.") == form.npos) {
        const std::size_t point = form.find('.');
        const std::size_t decimals = point == form.npos ? 0 : form.size() - point - 1;
        return fmt::format("{:0{}.{}f}", number.AsDouble(), form.size(), decimals);
    }
    const auto digits = form.size() == 1 ? (form == "F" ? 2u : 1u) : TryParse<std::uint32_t>(form.substr(1));
    if (digits && *digits < 100) {
        const unsigned width = std::max(*digits, 1u);
        switch (form.front()) {
        case 'F':
        case 'f':
            return fmt::format("{:.{}f}", number.AsDouble(), *digits);
        case 'D':
        case 'd':
            // The sign takes a place of its own, so that "D3" makes 5 into "005" and -5 into
            // "-005".
            return fmt::format("{:0{}}", number.AsLong(), width + (number.AsLong() < 0));
        case 'X':
            return fmt::format("{:0{}X}", number.AsLong(), width);
        case 'x':
            return fmt::format("{:0{}x}", number.AsLong(), width);
        }
    }
    throw FormatError(fmt::format("unknown number form \"{}\"", form));
}

std::string Fill(std::string_view placeholder, std::span<const Value> values) {
    const std::size_t colon = placeholder.find(':');
    const auto index = TryParse<std::uint32_t>(placeholder.substr(0, colon));
    if (!index || *index >= values.size())
        throw FormatError(fmt::format("no value for the placeholder {{{}}}", placeholder));
    const Value& value = values[*index];
    const std::string_view form = colon == placeholder.npos ? "" : placeholder.substr(colon + 1);
    // A form on a value that is not a number is ignored.
    return value.IsNumber() && !form.empty() ? NumberInForm(value, form) : value.ToString();
}

} // namespace

std::string FormatValues(std::string_view pattern, std::span<const Value> values) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            // Tested before placeholders, so "{{0}}" yields "{0}" and looks up no value.
            result += pattern[++i];
        } else {
            const std::size_t close = pattern.find('}', i);
            // A closing brace gets here only when it stands alone, and find then returns its own
            // position, so it needs a test of its own.
            if (c == '}' || close == pattern.npos)
                throw FormatError(fmt::format("unmatched brace in \"{}\"", pattern));
            result += Fill(pattern.substr(i + 1, close - i - 1), values);
            i = close;
        }
    }
    return result;
}

} // namespace Base
