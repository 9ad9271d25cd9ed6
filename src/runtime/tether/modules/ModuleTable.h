#pragma once

#include "runtime/tether/binding/Invoke.h"
#include "runtime/tether/stack/Stack.h"
#include "runtime/tether/vm/Vm.h"

namespace Tether {

/// Fills the table of a C module, which is also a global. As is usual for those, a function takes missing
/// arguments as nil and ignores extra ones.
class ModuleTable {
public:
    ModuleTable(lua_State* L, const char* name) : m_state(L) {
        constexpr luaL_Reg kNoFunctions{};
        luaL_register(L, name, &kNoFunctions);
    }

    template <auto Target>
    ModuleTable& Function(const char* name) {
        lua_pushcfunction(m_state, Native<Call<Target>>);
        lua_setfield(m_state, -2, name);
        return *this;
    }

    /// What the module's open function returns.
    int Done() const { return 1; }

private:
    template <auto Target>
    static int Call(lua_State* L) {
        return CallWith(L, Target);
    }

    template <class Result, class... Parameters>
    static int CallWith(lua_State* L, Result (*target)(Parameters...)) {
        lua_settop(L, sizeof...(Parameters));
        return Invoker<Result, Parameters...>::Invoke(L, {.target = reinterpret_cast<void (*)()>(target)});
    }

    lua_State* m_state;
};

} // namespace Tether
