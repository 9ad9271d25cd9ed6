#pragma once

#include "runtime/tether/LuaException.h"

#include <memory>

namespace Tether {

class Vm;

/// Which script values a kind of reference takes.
enum class ScriptKind { Any, Function, Table };

/// Keeps a script value of any kind alive. Copies share one reference, which the state takes back after the
/// last of them has gone. A reference may outlive its state and may be dropped on any thread; all else is for
/// the main thread.
class LuaBaseRef {
public:
    static constexpr ScriptKind kKind = ScriptKind::Any;

    LuaBaseRef() = default;

    /// Refers to the value at a stack position; nil gives an empty reference.
    LuaBaseRef(lua_State* L, int index);

    /// False when empty, disposed, or its state has closed.
    explicit operator bool() const { return Machine() != nullptr; }

    /// References are equal when they refer to the same function, table or object, or both to nothing.
    bool operator==(const LuaBaseRef& other) const;

    /// Empties this reference. Its copies keep the value.
    void Dispose() { m_slot.reset(); }

    /// Pushes the value, or nil. Throws LuaException when the value belongs to another state.
    void Push(lua_State* L) const;

    /// The machine that holds the value; nullptr when the reference tests false.
    Vm* Machine() const;

private:
    friend class ProtectedCall;
    struct Slot;

    std::shared_ptr<const Slot> m_slot;
};

} // namespace Tether
