#pragma once

#include "game/datapool/DataPoolVariable.h"
#include "game/datapool/records/ValueKinds.h"

/// Conversions of one variable into a value.
namespace Game::DataPoolVariableExtensions {

/// The text, with "empty" as "".
std::string ToStringCheckEmpty(const DataPoolVariable& variable);

/// These parse the text, and give 0 when it is no such number.
std::int32_t ToIntByString(const DataPoolVariable& variable);
std::uint32_t ToUIntByString(const DataPoolVariable& variable);
std::int64_t ToInt64ByString(const DataPoolVariable& variable);
std::uint64_t ToUInt64ByString(const DataPoolVariable& variable);
float ToFloatByString(const DataPoolVariable& variable);
FInt ToFIntByString(const DataPoolVariable& variable);

/// False for "f", "false" and "0" in any case; true for all else, even an empty text.
bool ToBoolByString(const DataPoolVariable& variable);

/// The integer as the raw count of thousandths.
FInt ToFInt(const DataPoolVariable& variable);
/// The float as the value.
FInt ToFIntByFloat(const DataPoolVariable& variable);
FFloat ToFFloatByInt(const DataPoolVariable& variable, std::int32_t exp);

/// These read the type's own text form, and fail as it does.
FFactor ToFFactor(const DataPoolVariable& variable);
FFactor ToFFactorByString(const DataPoolVariable& variable);
FFloat ToFFloatByString(const DataPoolVariable& variable);
CSColor ToCSColor(const DataPoolVariable& variable);

} // namespace Game::DataPoolVariableExtensions
