#pragma once

#include "runtime/tether/LuaFunction.h"

namespace Tether {

/// A reference to a script table. Reads and writes go through the table's metamethods, in protected mode.
/// Using a reference that tests false throws LuaException.
class LuaTable : public LuaBaseRef {
public:
    static constexpr ScriptKind kKind = ScriptKind::Table;

    using LuaBaseRef::LuaBaseRef;

    /// The entry under a text, a number or any other key. Throws LuaException when it is no T; nil gives an
    /// empty reference, handle, text or optional.
    template <class T = Value, class Key>
    T Get(const Key& key) const {
        return ProtectedCall::Run(Open(), 2, [&](lua_State* L) {
            Push(L);
            const int table = lua_gettop(L);
            PushArgument(L, key);
            lua_gettable(L, table);
            return Stack<T>::Read(L, table + 1);
        });
    }

    template <class Key, class T>
    void Set(const Key& key, const T& value) const {
        ProtectedCall::Run(Open(), 3, [&](lua_State* L) {
            Push(L);
            PushArgument(L, key);
            PushArgument(L, value);
            lua_settable(L, -3);
        });
    }

    /// Empty when the entry is anything but a function.
    LuaFunction GetLuaFunction(std::string_view name) const;

    /// What the script's `#` gives.
    int Length() const;

    /// Every key with its value, in no particular order.
    std::vector<std::pair<Value, Value>> Entries() const;

private:
    Vm& Open() const;
};

} // namespace Tether
