/*
 * Converts numbers to and from text without regard to the locale, on top of std::from_chars and
 * std::to_chars. TryParse does the reading, and Parse turns its empty result into an exception.
 * The templates are defined here and not in the header, so a caller can link only with the types
 * instantiated below.
 */
#include "base/text/NumberText.h"

#include "base/Error.h"
#include "base/text/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Base {
namespace {

template <class T>
std::string Shortest(T number, T exponentFrom) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    const T size = std::abs(number);
    // Zero is tested apart because it fails the lower bound. As doubles, 0.0001 and 1500 stay
    // plain, while 0.00005 becomes "5E-05" and 1e15 becomes "1E+15".
    const bool plain = size == 0 || (size >= static_cast<T>(1e-4) && size < exponentFrom);
    char text[64];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return ToUpper(std::string_view(text, std::to_chars(text, std::end(text), number, format).ptr));
}

} // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
    // refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end is compared because from_chars stops quietly at the first character it cannot use,
    // as in "12x".
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

template <class T>
T Parse(std::string_view text) {
    if (const auto number = TryParse<T>(text))
        return *number;
    throw FormatError("\"" + std::string(text) + "\" is not a valid number");
}

template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template std::int32_t Parse(std::string_view);
template std::uint32_t Parse(std::string_view);
template std::int64_t Parse(std::string_view);
template std::uint64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

std::string NumberToText(float number) {
    return Shortest(number, 1e7f);
}

// The same value can differ by type: 12345678 is "12345678" as a double but "1.2345678E+07" as a
// float.
std::string NumberToText(double number) {
    return Shortest(number, 1e15);
}

} // namespace Base
