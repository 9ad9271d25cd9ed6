/*
 * Keeps a script value alive through an entry in the Lua registry, described by a Slot that all
 * copies share. Using the value goes through Machine first, so a reference whose state has closed
 * behaves like an empty one.
 */
#include "runtime/tether/LuaBaseRef.h"

#include "runtime/tether/vm/Vm.h"

namespace Tether {

LuaBaseRef::LuaBaseRef(lua_State* L, int index) {
    if (lua_isnoneornil(L, index))
        return;
    Vm& vm = Vm::Of(L);
    // Programs without a looper never call Collect, and their dropped references must not pile up.
    vm.ReleaseDropped(L);
    const void* identity = lua_topointer(L, index);
    lua_pushvalue(L, index);
    m_slot = std::make_shared<Slot>(vm.shared_from_this(), luaL_ref(L, LUA_REGISTRYINDEX), identity);
}

bool LuaBaseRef::operator==(const LuaBaseRef& other) const {
    const Vm* vm = Machine();
    if (vm != other.Machine())
        return false;
    // Values without an address, such as numbers, have a null identity and are equal only when
    // they share a slot.
    return !vm || m_slot == other.m_slot || (m_slot->identity && m_slot->identity == other.m_slot->identity);
}

void LuaBaseRef::Push(lua_State* L) const {
    const Vm* vm = Machine();
    if (!vm)
        return lua_pushnil(L);
    // A coroutine has its own lua_State, so when L is not the main one the machines are compared.
    if (vm->Main() != L && vm != &Vm::Of(L))
        throw LuaException("a script value cannot pass from one Lua state to another");
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_slot->reference);
}

Vm* LuaBaseRef::Machine() const {
    return m_slot && m_slot->vm->IsOpen() ? m_slot->vm.get() : nullptr;
}

} // namespace Tether
