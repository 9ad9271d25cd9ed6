/*
 * Reads a table inside a protected call, so that an error which Lua raises leaves as LuaException.
 * Open tests the reference first, and the helper then hands the reader the index of the pushed
 * table.
 */
#include "runtime/tether/LuaTable.h"

#include "runtime/tether/vm/Vm.h"

namespace Tether {
namespace {

template <class Read>
auto WithTableOnStack(const LuaTable& table, Vm& vm, Read read) {
    return ProtectedCall::Run(vm, 1, [&](lua_State* L) {
        table.Push(L);
        return read(L, lua_gettop(L));
    });
}

} // namespace

LuaFunction LuaTable::GetLuaFunction(std::string_view name) const {
    // Asking Get for a Value accepts an entry of any kind; asking it for a LuaFunction would throw
    // on a number.
    const auto function = Get(name).Unbox<LuaFunction>();
    return function ? *function : LuaFunction();
}

int LuaTable::Length() const {
    return static_cast<int>(WithTableOnStack(*this, Open(), lua_objlen));
}

std::vector<std::pair<Value, Value>> LuaTable::Entries() const {
    return WithTableOnStack(*this, Open(), [](lua_State* L, int index) {
        std::vector<std::pair<Value, Value>> entries;
        for (TableReader table(L, index); table.NextEntry();)
            entries.emplace_back(Stack<Value>::Read(L, table.Key()), Stack<Value>::Read(L, table.Element()));
        return entries;
    });
}

Vm& LuaTable::Open() const {
    Vm* vm = Machine();
    if (!vm)
        throw LuaException("LuaTable has been disposed");
    return *vm;
}

} // namespace Tether
