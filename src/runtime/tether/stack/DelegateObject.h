#pragma once

#include "runtime/tether/stack/Delegates.h"

namespace Tether {

/// A delegate as scripts hold it: a chain that can be called, compared, and combined by + and -.
struct DelegateObject {
    std::string shape;
    std::vector<DelegateEntry> entries;
};

/// What reading an event gives: it collects the + and - that the assignment back to the event carries out.
struct EventObject {
    enum class Op { None, Add, Sub };

    struct Change {
        Op op;
        LuaBaseRef handler;
    };

    std::string shape;
    std::vector<Change> changes;
};

/// The function `(func[, self])` that makes a delegate. Its upvalue is the shape.
int ConstructDelegate(lua_State* L);

} // namespace Tether
