#pragma once

#include "base/Error.h"
#include "base/text/NumberText.h"
#include "game/core/Prelude.h"

#include <cstdint>
#include <span>
#include <utility>

namespace Game {

/// A named value of an enumeration. One that is read or written as text has a function beside it,
/// `std::span<const EnumMember> EnumMembers(TheEnumeration)`.
struct EnumMember {
    template <class Enum>
    constexpr EnumMember(std::string_view name, Enum value)
        : name(name), value(static_cast<std::int64_t>(value)) {}

    std::string_view name;
    std::int64_t value;
};

} // namespace Game

/// The text forms that the data-pool and XML readers share. White space around a value is ignored.
namespace Game::ValueText {

/// Tables write "empty" where a cell must not be blank.
inline std::string_view CheckEmpty(std::string_view text) {
    return text == "empty" ? std::string_view() : text;
}

std::string WithoutThousandsSeparators(std::string_view text);
/// RangeError for an integer's digits, else FormatError.
[[noreturn]] void RefuseNumber(std::string_view text);

template <class T>
std::optional<T> TryNumber(std::string_view text) {
    if constexpr (std::is_floating_point_v<T>) {
        return TryParse<T>(WithoutThousandsSeparators(text));
    } else if constexpr (sizeof(T) < sizeof(std::int32_t)) {
        const auto wide = TryParse<std::int32_t>(text);
        return wide && std::in_range<T>(*wide) ? std::optional(static_cast<T>(*wide)) : std::nullopt;
    } else {
        return TryParse<T>(text);
    }
}

template <class T>
T NumberOrZero(std::string_view text) {
    return TryNumber<T>(text).value_or(0);
}

/// An empty text is 0. Throws FormatError, or RangeError for an integer that does not fit.
template <class T>
T ToNumber(std::string_view text) {
    const auto number = TryNumber<T>(text);
    if (!number && !text.empty())
        RefuseNumber(text);
    return number.value_or(0);
}

/// "true" or "false" in any case.
std::optional<bool> TryBool(std::string_view text);
/// An empty text is false. Throws FormatError.
bool ToBool(std::string_view text);

std::int64_t ToEnumNumber(std::string_view text, std::span<const EnumMember> members);
std::string FromEnumNumber(std::int64_t number, std::span<const EnumMember> members);

/// A member's name, several with commas between them, or a number; an empty text is 0. Throws FormatError, or
/// RangeError for a number that does not fit.
template <class Enum>
Enum ToEnum(std::string_view text) {
    const std::int64_t number = ToEnumNumber(text, EnumMembers(Enum{}));
    if (!std::in_range<std::underlying_type_t<Enum>>(number))
        RefuseNumber(text);
    return static_cast<Enum>(number);
}

/// The member's name, or the number when no member has it.
template <class Enum>
std::string FromEnum(Enum value) {
    return FromEnumNumber(static_cast<std::int64_t>(value), EnumMembers(Enum{}));
}

} // namespace Game::ValueText
