#pragma once

#include "base/Value.h"
#include "runtime/tether/LuaBaseRef.h"
#include "runtime/tether/stack/Stack.h"
#include "runtime/tether/vm/ProtectedCall.h"

namespace Tether {

/// A reference to a script function. Every call is protected: a script error leaves as a LuaException with
/// the script's traceback, and so does calling a reference that tests false.
class LuaFunction : public LuaBaseRef {
public:
    static constexpr ScriptKind kKind = ScriptKind::Function;

    using LuaBaseRef::LuaBaseRef;

    /// Calls with arguments of any types that scripts can take, and converts the first result.
    template <class Result = void, class... Args>
    Result Call(Args&&... args) const {
        const auto push = [&]([[maybe_unused]] lua_State* L) {
            (PushArgument(L, std::forward<Args>(args)), ...);
            return static_cast<int>(sizeof...(Args));
        };
        return ProtectedCall::Call<kQuietOnStack<Result, Args...>>(
            *this, sizeof...(Args), kResultCount<Result>, push, ReadResult<Result>);
    }

    /// Passes each element as one argument and returns all results.
    Value::List LazyCall(const Value::List& arguments = {}) const;
};

} // namespace Tether
