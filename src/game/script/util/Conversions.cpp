/*
 * Converts loosely typed script values to numbers, and turns numbers and texts into the forms that
 * scripts show or check. Int, Long and Float share AsNumber, which settles texts, flags and null
 * before the typed read. The text measures first reduce their input to ASCII, one character per
 * code point, so multibyte characters count once.
 */
#include "game/script/util/Conversions.h"

#include "base/Numeric.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "game/core/Prelude.h"

#include <chrono>

namespace Game::Util {
namespace {

template <class Number>
Value AsNumber(const Value& value) {
    // Texts are parsed as the target type itself, so Long reads digits that would not fit Int.
    if (value.IsString())
        return Parse<Number>(value.AsString());
    if (value.IsBool() || value.IsNull())
        return value.IsBool() && value.AsBool() ? 1 : 0;
    return value;
}

/// Every other character becomes "?".
std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t character : ToUtf32(text))
        ascii += character < 128 ? static_cast<char>(character) : '?';
    return ascii;
}

/// Halves go away from zero, as a player would round them, and what rounds to zero has no sign.
std::string WithOneDecimal(float value) {
    return Format("{0:F1}", static_cast<double>(RoundHalfAway(value * 10)) / 10 + 0.0);
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsOctet(const std::string& text) {
    const auto number = TryParse<std::int32_t>(text);
    // Turning the number back into text rejects other spellings: "007" parses as 7, but "7" is not
    // "007".
    return number && *number >= 0 && *number <= 255 && std::to_string(*number) == text;
}

} // namespace

std::int32_t Int(const Value& value) {
    return AsNumber<std::int32_t>(value).AsInt();
}

std::int64_t Long(const Value& value) {
    return AsNumber<std::int64_t>(value).AsLong();
}

float Float(const Value& value) {
    const double number = AsNumber<float>(value).AsFloat();
    // Scaling is done in double: 0.125 becomes 12.5, which rounds to the even 12 and gives 0.12,
    // while 0.375 becomes 37.5 and gives 0.38.
    return static_cast<float>(RoundHalfEven(number * 100) / 100);
}

std::string Uid(const std::string& uid) {
    const std::size_t last = uid.rfind('_');
    // "a_b_12" gives "12", and a text that ends in "_" gives an empty one.
    return last == uid.npos ? uid : uid.substr(last + 1);
}

int GetTextLength(std::string_view text) {
    const std::string ascii = ToAscii(text);
    return static_cast<int>(std::ssize(ascii) + std::ranges::count(ascii, '?'));
}

int GetCountryAutoID(std::string_view text) {
    const std::string ascii = ToAscii(text);
    // Codes are joined without padding, so "us" gives 117115; a character outside ASCII counts as
    // "?", code 63.
    return ascii.size() == 2 ? Parse<std::int32_t>(std::to_string(ascii[0]) + std::to_string(ascii[1])) : 0;
}

std::string GetPropertyFormat(float value, int type) {
    switch (type) {
    case 1:
        // Adding zero turns the -0 that a small negative value rounds to into 0.
        return NumberToText(std::ceil(value) + 0.0f);
    case 2:
        return WithOneDecimal(value);
    case 3:
        // 125 is 12.5 percent and shows as 12 here, but as 12.5 for type 4; -5 rounds down to -1.
        return NumberToText(std::floor(value / 10)) + "%";
    case 4:
        return WithOneDecimal(value / 10) + "%";
    default:
        return NumberToText(value);
    }
}

// Text may go on before and after the address, so one digit serves for its first and its last number.
bool IsIPAddress(std::string_view ip) {
    const std::vector<std::string> fields = Split(ip, '.');
    for (std::size_t index = 0; index + 3 < fields.size(); ++index) {
        const std::string& first = fields[index];
        const std::string& last = fields[index + 3];
        if (!first.empty() && IsDigit(first.back()) && IsOctet(fields[index + 1]) &&
            IsOctet(fields[index + 2]) && !last.empty() && IsDigit(last.front()))
            return true;
    }
    return false;
}

std::int64_t GetTime() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

} // namespace Game::Util
