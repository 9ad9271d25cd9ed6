#include "runtime/tether/modules/ModuleTable.h"
#include "runtime/tether/modules/Modules.h"

// Operands are the low 32 bits of a number, results are signed, and a shift counts modulo 32.
namespace Tether {
namespace {

using Bits = std::uint32_t;

int And(Bits a, Bits b) {
    return static_cast<int>(a & b);
}

int Or(Bits a, Bits b) {
    return static_cast<int>(a | b);
}

int Xor(Bits a, Bits b) {
    return static_cast<int>(a ^ b);
}

int Not(Bits a) {
    return static_cast<int>(~a);
}

int ShiftLeft(Bits a, Bits count) {
    return static_cast<int>(a << count % 32);
}

int ShiftRightKeepingSign(Bits a, Bits count) {
    return static_cast<int>(a) >> count % 32;
}

} // namespace

int luaopen_libluabitwise(lua_State* L) {
    return ModuleTable(L, "libluabitwise")
        .Function<And>("band")
        .Function<Or>("bor")
        .Function<Xor>("bxor")
        .Function<Not>("bnot")
        .Function<ShiftLeft>("shiftl")
        .Function<ShiftRightKeepingSign>("shiftr")
        .Done();
}

} // namespace Tether
