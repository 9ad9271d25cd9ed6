/*
 * Gives scripts 64-bit integers as two value classes, signed and unsigned, built from the same
 * templates, plus a small C module for the signed kind. Operators are registered as metamethods
 * whose functions take and return plain C++ integers, while concatenation works on the Lua stack
 * directly. Failures such as a zero divisor are thrown as exceptions.
 */
#include "runtime/tether/binding/Class.h"
#include "runtime/tether/modules/ModuleTable.h"
#include "runtime/tether/modules/Modules.h"
#include "runtime/tether/stack/LongInteger.h"

namespace Tether {
namespace {

template <class Integer>
Integer Divide(Integer a, Integer b) {
    if (b == 0)
        throw RangeError("attempt to divide by zero");
    // The lowest signed value divided by -1 does not fit and would be undefined behaviour, so that
    // divisor negates with wrapping instead. For unsigned types the same bit pattern is the
    // largest value, an ordinary divisor.
    return std::is_signed_v<Integer> && b == static_cast<Integer>(-1) ? WrapNegate(a) : a / b;
}

template <class Integer>
Integer Remainder(Integer a, Integer b) {
    // Divide rejects zero here too. It truncates towards zero, so the result takes the sign of a:
    // -7 and 3 give -7 - (-2 * 3) = -1, where Lua's own % gives 2.
    return WrapSub(a, WrapMul(Divide(a, b), b));
}

template <class Integer>
Integer Power(Integer base, std::int64_t exponent) {
    if (exponent < 0)
        throw RangeError("an integer has no negative power");
    Integer result = 1;
    // Squares the base once per exponent bit and multiplies it in where the bit is set: exponent 5
    // (binary 101) uses base^1 and base^4. Exponent 0 gives 1 for any base.
    for (; exponent > 0; exponent >>= 1, base = WrapMul(base, base))
        result = exponent & 1 ? WrapMul(result, base) : result;
    return result;
}

template <class Integer>
std::string ToText(Integer number) {
    return std::to_string(number);
}

template <class Integer>
double ToNumber(Integer number) {
    return static_cast<double>(number);
}

template <class Integer>
int Concatenate(lua_State* L) {
    // Operands 1 and 2 are absolute positions, so they stay valid while the two texts are pushed
    // above them in order. lua_isstring also accepts plain numbers, which lua_concat converts
    // itself.
    for (const int operand : {1, 2}) {
        if (lua_isstring(L, operand))
            lua_pushvalue(L, operand);
        else
            PushText(L, ToText(Stack<Integer>::Read(L, operand)));
    }
    lua_concat(L, 2);
    return 1;
}

/// Arithmetic wraps, and the other operand may be a number or a text of digits.
template <class Integer>
void Describe(Module& module, const char* name) {
    ValueClass<LongInteger<Integer>>(module, name)
        .Constructor([](Integer number) { return number; })
        .Constructor([](std::uint32_t low, std::uint32_t high) {
            // The high half must be widened before the shift, since shifting 32 bits by 32 is
            // undefined. Low 2 and high 1 give 4294967298.
            return static_cast<Integer>(std::uint64_t{high} << 32 | low);
        })
        .Function("ToString", ToText<Integer>)
        .Function("ToNumber", ToNumber<Integer>)
        .Function("ToHalves",
                  [](std::uint64_t bits) {
                      return std::pair(static_cast<std::uint32_t>(bits),
                                       static_cast<std::uint32_t>(bits >> 32));
                  })
        .Function("Equals", [](Integer a, Integer b) { return a == b; })
        .Function("Compare", [](Integer a, Integer b) { return (a > b) - (a < b); })
        .Function("__add", WrapAdd<Integer>)
        .Function("__sub", WrapSub<Integer>)
        .Function("__mul", WrapMul<Integer>)
        .Function("__div", Divide<Integer>)
        .Function("__mod", Remainder<Integer>)
        .Function("__pow", Power<Integer>)
        .Function("__unm", WrapNegate<Integer>)
        .Function("__eq", [](Integer a, Integer b) { return a == b; })
        .Function("__lt", [](Integer a, Integer b) { return a < b; })
        .Function("__le", [](Integer a, Integer b) { return a <= b; })
        .Raw("__concat", Concatenate<Integer>);
}

std::int64_t NewLong(std::optional<std::int64_t> number) {
    // A missing argument arrives as nil and becomes 0.
    return number.value_or(0);
}

} // namespace

void DescribeLongIntegers(Module& module) {
    Describe<std::int64_t>(module, "int64");
    Describe<std::uint64_t>(module, "uint64");
}

int luaopen_liblualongnumber(lua_State* L) {
    return ModuleTable(L, "liblualongnumber")
        .Function<NewLong>("new")
        .Function<ToNumber<std::int64_t>>("tonumber")
        .Function<ToText<std::int64_t>>("tostring")
        .Done();
}

} // namespace Tether
