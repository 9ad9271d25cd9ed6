/*
 * Calls a script function with arguments whose number and types are known only at run time, and
 * gathers all its results.
 */
#include "runtime/tether/LuaFunction.h"

namespace Tether {

Value::List LuaFunction::LazyCall(const Value::List& arguments) const {
    const int count = static_cast<int>(arguments.size());
    const auto push = [&](lua_State* L) {
        PushValues(L, arguments);
        return count;
    };
    return ProtectedCall::Call(*this, count, ProtectedCall::kAllResults, push, ReadValues);
}

} // namespace Tether
