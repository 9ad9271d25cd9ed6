/*
 * Converts a variable by one of two routes: most functions parse its text, while ToFInt,
 * ToFIntByFloat and ToFFloatByInt take its integer or float directly. What a bad text does depends
 * on the parser behind the function: NumberOrZero hides it as 0, and the fixed-point types apply
 * their own rules.
 */
#include "game/datapool/records/DataPoolVariableExtensions.h"

#include "base/text/Strings.h"
#include "game/datapool/records/ValueText.h"

namespace Game::DataPoolVariableExtensions {

std::string ToStringCheckEmpty(const DataPoolVariable& variable) {
    // CheckEmpty returns a view into the temporary string, so the copy must be made within this
    // statement.
    return std::string(ValueText::CheckEmpty(variable.ToString()));
}

std::int32_t ToIntByString(const DataPoolVariable& variable) {
    // A number out of range is 0 as well: "3000000000" gives 0 here but fits ToUIntByString.
    return ValueText::NumberOrZero<std::int32_t>(variable.ToString());
}

std::uint32_t ToUIntByString(const DataPoolVariable& variable) {
    return ValueText::NumberOrZero<std::uint32_t>(variable.ToString());
}

std::int64_t ToInt64ByString(const DataPoolVariable& variable) {
    return ValueText::NumberOrZero<std::int64_t>(variable.ToString());
}

std::uint64_t ToUInt64ByString(const DataPoolVariable& variable) {
    return ValueText::NumberOrZero<std::uint64_t>(variable.ToString());
}

float ToFloatByString(const DataPoolVariable& variable) {
    return ValueText::NumberOrZero<float>(variable.ToString());
}

FInt ToFIntByString(const DataPoolVariable& variable) {
    // The parsed integer becomes raw thousandths, as in ToFInt, so "1500" means 1.5.
    return ToIntByString(variable);
}

bool ToBoolByString(const DataPoolVariable& variable) {
    const std::string text = ToLower(variable.ToString());
    return text != "f" && text != "false" && text != "0";
}

FInt ToFInt(const DataPoolVariable& variable) {
    return variable.ToInterger();
}

FInt ToFIntByFloat(const DataPoolVariable& variable) {
    return FInt(variable.ToFloat());
}

FFloat ToFFloatByInt(const DataPoolVariable& variable, std::int32_t exp) {
    return {variable.ToInterger(), exp};
}

FFactor ToFFactor(const DataPoolVariable& variable) {
    return Deserialized<FFactor>(variable.ToString());
}

FFactor ToFFactorByString(const DataPoolVariable& variable) {
    // Unlike ToFFactor, this turns "empty" into "" before the type parses it.
    return FFactor::Parse(ToStringCheckEmpty(variable));
}

FFloat ToFFloatByString(const DataPoolVariable& variable) {
    return Deserialized<FFloat>(variable.ToString());
}

CSColor ToCSColor(const DataPoolVariable& variable) {
    return CSColor::Parse(variable.ToString());
}

} // namespace Game::DataPoolVariableExtensions
