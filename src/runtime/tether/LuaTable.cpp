#include "runtime/tether/LuaTable.h"

#include "base/ScopeExit.h"
#include "runtime/tether/vm/Vm.h"

namespace Tether {
namespace {

template <class Read>
auto WithTableOnStack(const LuaTable& table, lua_State* L, Read read) {
    const int top = lua_gettop(L);
    const ScopeExit restore([&] { lua_settop(L, top); });
    ReserveStack(L, 1);
    table.Push(L);
    return read(L, top + 1);
}

} // namespace

LuaFunction LuaTable::GetLuaFunction(std::string_view name) const {
    const auto function = Get(name).Unbox<LuaFunction>();
    return function ? *function : LuaFunction();
}

int LuaTable::Length() const {
    return static_cast<int>(WithTableOnStack(*this, Open().Main(), lua_objlen));
}

std::vector<std::pair<Value, Value>> LuaTable::Entries() const {
    return WithTableOnStack(*this, Open().Main(), [](lua_State* L, int index) {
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

int LuaTable::GetEntry(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

int LuaTable::SetEntry(lua_State* L) {
    lua_settable(L, 1);
    return 0;
}

} // namespace Tether
