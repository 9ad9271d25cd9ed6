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
        ProtectedCall call(Open(), &GetEntry, 2);
        Push(call.State());
        PushArgument(call.State(), key);
        call.Run(2, 1);
        return Stack<T>::Read(call.State(), call.FirstResult());
    }

    template <class Key, class T>
    void Set(const Key& key, const T& value) const {
        ProtectedCall call(Open(), &SetEntry, 3);
        Push(call.State());
        PushArgument(call.State(), key);
        PushArgument(call.State(), value);
        call.Run(3, 0);
    }

    /// Empty when the entry is anything but a function.
    LuaFunction GetLuaFunction(std::string_view name) const;

    /// What the script's `#` gives.
    int Length() const;

    /// Every key with its value, in no particular order.
    std::vector<std::pair<Value, Value>> Entries() const;

private:
    Vm& Open() const;
    static int GetEntry(lua_State* L);
    static int SetEntry(lua_State* L);
};

} // namespace Tether
