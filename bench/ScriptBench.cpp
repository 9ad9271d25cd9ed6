/*
 * Compares calls through the class binding with the same calls written by hand against Lua's C
 * API. For scripts, each side is a Lua function that repeats one statement; for callbacks, each
 * side is a C++ loop that calls into Lua. The bound side must also run without allocating. Between
 * comparisons main swaps Reel.Mix or the handmade object's __index, so each comparison depends on
 * the swap just before it.
 */
#include "engine/scene/Behaviour.h"
#include "runtime/tether/LuaState.h"
#include "runtime/tether/binding/Class.h"
#include "support/Report.h"

#include <lua.hpp>

namespace {

using namespace Tether;

constexpr int kCalls = 10'000;

struct Reel : Engine::Behaviour {
    static float Mix(float a, float b) { return a + b; }
    float Wind(float turns) { return length += turns; }

    float length = 0;
};

void CheckCount(lua_State* L, int count) {
    if (lua_gettop(L) != count)
        luaL_error(L, "no overload for method takes '%d' arguments", lua_gettop(L));
}

float CheckFloat(lua_State* L, int index) {
    return static_cast<float>(luaL_checknumber(L, index));
}

Reel& CheckReel(lua_State* L) {
    // The userdata holds only a pointer to a handle, so there are two steps from it to the object:
    // first to the handle, then through Get. luaL_checkudata raises an error unless the value
    // carries the metatable registered as "Reel".
    Reel* reel = (*static_cast<const Engine::Handle<Reel>**>(luaL_checkudata(L, 1, "Reel")))->Get();
    // luaL_error does not return, so a null pointer never reaches the dereference below.
    if (!reel)
        luaL_error(L, "the reel is destroyed");
    return *reel;
}

int MixByHand(lua_State* L) {
    CheckCount(L, 2);
    lua_pushnumber(L, Reel::Mix(CheckFloat(L, 1), CheckFloat(L, 2)));
    return 1;
}

int WindByHand(lua_State* L) {
    CheckCount(L, 2);
    lua_pushnumber(L, CheckReel(L).Wind(CheckFloat(L, 2)));
    return 1;
}

/// A method hides a field of its name, so the methods, which are its upvalue, come first, as in the binding.
int IndexByHand(lua_State* L) {
    // lua_rawget replaces the key on top of the stack with the value found. Looking up a copy
    // leaves the key itself at index 2 for the field test further down.
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    if (!lua_isnil(L, -1))
        return 1;
    const Reel& reel = CheckReel(L);
    // Returning no results makes the read yield nil, as it would for a missing key in a plain
    // table.
    if (std::string_view(luaL_checkstring(L, 2)) != "length")
        return 0;
    lua_pushnumber(L, reel.length);
    return 1;
}

/// The handle must outlive the state.
void BindByHand(LuaState& lua, const Engine::Handle<Reel>& reel) {
    lua_State* L = lua.Raw();
    lua_register(L, "MixByHand", MixByHand);
    lua_newtable(L);
    lua_pushcfunction(L, WindByHand);
    lua_setfield(L, -2, "Wind");
    // One copy of the table goes to the global and the other becomes the closure's upvalue, so
    // methodsByHand and the methods that IndexByHand searches are the same table.
    lua_pushvalue(L, -1);
    lua_setglobal(L, "methodsByHand");
    lua_pushcclosure(L, IndexByHand, 1);
    lua_setglobal(L, "IndexByHand");
    *static_cast<const void**>(lua_newuserdata(L, sizeof(void*))) = &reel;
    // The metatable starts without an __index. Main must set one before a script calls a method or
    // reads a field on `handmade`.
    luaL_newmetatable(L, "Reel");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "handmade");
}

// The values are copied into locals once per call of Loop, so the repeated statement pays for no
// global lookups. Each use of this function replaces the global Loop, so the returned LuaFunction
// has to keep hold of its own function: CompareScripts makes two before it calls either.
LuaFunction Loop(LuaState& lua, const std::string& statement) {
    lua.DoString("function Loop() local reel, handmade, Mix, MixByHand = reel, handmade, Reel.Mix, MixByHand "
                 "for i = 1, " +
                 std::to_string(kCalls) + " do " + statement + " end end");
    return lua.GetFunction("Loop");
}

void Compare(double target, const std::string& name, const std::function<void()>& bound,
             const std::function<void()>& baseline) {
    Bench::AtMostInTurns(target, name, bound, baseline, kCalls);
    Bench::Limit(0, name + ", allocations", static_cast<double>(Bench::AllocationsIn(bound)), "");
}

void CompareScripts(LuaState& lua, double target, const char* name, const char* bound, const char* byHand) {
    const LuaFunction boundLoop = Loop(lua, bound), handLoop = Loop(lua, byHand);
    Compare(
        target, name, [&] { boundLoop.Call(); }, [&] { handLoop.Call(); });
}

/// One call of a script function from the program, as the binding makes it: with a handler that adds the
/// traceback to an error, and the stack left as it was.
void CallByHand(lua_State* L, int function, int handler) {
    // With handler, function and argument pushed in this order, the handler is at -3 when
    // lua_pcall is called. The call takes the function and its argument off the stack, and with no
    // results wanted only the handler is left to pop.
    lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
    lua_rawgeti(L, LUA_REGISTRYINDEX, function);
    lua_pushnumber(L, 0.5);
    if (lua_pcall(L, 1, 0, -3) != 0)
        throw LuaException(lua_tostring(L, -1));
    lua_pop(L, 1);
}

void CompareCallbacks(LuaState& lua) {
    lua.DoString("total = 0 function Tick(seconds) total = total + seconds end");
    const auto tick = lua.Globals().Get<Delegate<void(float)>>("Tick");
    lua_State* L = lua.Raw();
    lua_getglobal(L, "Tick");
    const int function = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    // luaL_ref takes the traceback function off the stack, which leaves the `debug` table for the
    // pop below.
    const int handler = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pop(L, 1);
    const auto bound = [&] {
        for (int call = 0; call < kCalls; ++call)
            tick(0.5f);
    };
    const auto byHand = [&] {
        for (int call = 0; call < kCalls; ++call)
            CallByHand(L, function, handler);
    };
    Compare(1.2, "script: callback / lua_pcall by hand", bound, byHand);
}

} // namespace

int main() {
    Module root;
    Class<Reel>(root, "Reel")
        .Function<&Reel::Mix>("Mix")
        .Function("MixAdapted", [](float a, float b) { return Reel::Mix(a, b); })
        .Function<&Reel::Wind>("Wind")
        .Variable<&Reel::length>("length");
    // Declared before the state and so destroyed after it, as BindByHand needs: it stores the
    // address of this very handle.
    const auto reel = Engine::SceneObject::Create("Rod")->AddComponent<Reel>();
    LuaState lua;
    lua.Install(root);
    lua.Globals().Set("reel", reel);
    BindByHand(lua, reel);

    CompareScripts(lua, 1.2, "script: static call / by hand", "Mix(i, 1)", "MixByHand(i, 1)");
    // The loop reads Reel.Mix each time it is called, so after this the same statement runs the
    // lambda's binding instead of the one made from a template argument.
    lua.DoString("Reel.Mix = Reel.MixAdapted");
    CompareScripts(lua, 1.2, "script: static call by the shared code / by hand", "Mix(i, 1)",
                   "MixByHand(i, 1)");
    // With a table as __index, Lua finds Wind itself without calling a C function. A field has to
    // be read from the object, so the last script comparison puts the function there instead.
    lua.DoString("getmetatable(handmade).__index = methodsByHand");
    CompareScripts(lua, 1.15, "script: method call / by hand", "reel:Wind(1)", "handmade:Wind(1)");
    lua.DoString("getmetatable(handmade).__index = IndexByHand");
    CompareScripts(lua, 1.15, "script: field read / by hand", "local n = reel.length",
                   "local n = handmade.length");
    CompareCallbacks(lua);
}
