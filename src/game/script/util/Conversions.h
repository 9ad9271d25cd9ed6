#pragma once

#include "base/Value.h"

/// Texts and numbers.
namespace Game::Util {

/// These take a number, a numeric text, a flag or nothing, and round halves to even: Float to two decimals.
/// They throw for anything else, and for what does not fit.
std::int32_t Int(const Base::Value& value);
std::int64_t Long(const Base::Value& value);
float Float(const Base::Value& value);

/// What follows the last "_", or the whole text.
std::string Uid(const std::string& uid);

/// A width for name limits: 1 for an ASCII character, but 2 for "?" and for any other.
int GetTextLength(std::string_view text);

/// The codes of a text's two characters side by side, so 6566 for "AB". 0 for another length.
int GetCountryAutoID(std::string_view text);

/// Type 1 rounds up and 2 has one decimal. 3 and 4 show thousandths as a percentage, rounded down or with one
/// decimal. Any other type is the plain number.
std::string GetPropertyFormat(float value, int type);

/// Whether a dotted IPv4 address occurs anywhere in the text.
bool IsIPAddress(std::string_view ip);

/// Milliseconds since 1970, UTC.
std::int64_t GetTime();

} // namespace Game::Util
