/*
 * Gives scripts the shared LuaConst settings as a library of variables, and the bit operations as
 * a class.
 */
#include "game/bindings/Bindings.h"
#include "game/script/BitUtil.h"
#include "game/script/LuaConst.h"

namespace Game {
namespace {

template <auto Field>
void BindConst(Library& library, const char* name) {
    using Type = std::remove_reference_t<decltype(LuaConst::Get().*Field)>;
    // Field is a template parameter, so the lambdas capture nothing. Each access calls Get()
    // again, which makes a script's write land in the shared object that C++ code reads. Type has
    // its reference removed because .* on an lvalue yields one, and the setter should take a plain
    // value.
    library.Variable(
        name, [] { return LuaConst::Get().*Field; }, [](Type value) { LuaConst::Get().*Field = value; });
}

void BindGlobals(Module& module) {
    Library layout(module, "LuaConst");
    BindConst<&LuaConst::luaDir>(layout, "luaDir");
    BindConst<&LuaConst::tetherDir>(layout, "tetherDir");
    BindConst<&LuaConst::osDir>(layout, "osDir");
    BindConst<&LuaConst::luaResDir>(layout, "luaResDir");
    BindConst<&LuaConst::zbsDir>(layout, "zbsDir");
    BindConst<&LuaConst::openLuaSocket>(layout, "openLuaSocket");
    BindConst<&LuaConst::openLuaDebugger>(layout, "openLuaDebugger");
}

void BindBitUtil(Module& module) {
    Class<BitUtil>(module, "BitUtil")
        .Constructor<>()
        .Function<&BitUtil::And>("And")
        .Function<&BitUtil::Or>("Or")
        .Function<&BitUtil::Xor>("Xor")
        .Function<&BitUtil::LeftShift>("LeftShift")
        .Function<&BitUtil::RightShift>("RightShift");
}

const Bindings globals("", BindGlobals);
const Bindings bitUtil("Corvid.Lua", BindBitUtil);

} // namespace
} // namespace Game
