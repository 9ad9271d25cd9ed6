#pragma once

#include "base/Event.h"
#include "game/core/Prelude.h"
#include "runtime/tether/LuaTable.h"

#include <bit>

namespace Game {

/// Makes delegates of script functions, for the callback types of DelegateTable. Delegates of one function
/// and table are equal, and the function is released with the last of them. Main thread only.
class DelegateFactory {
public:
    /// Comes after LuaBinder::Bind. May run again for another state.
    static void Init();

    /// An empty or released function gives the type's default delegate, which does nothing and returns zeros.
    /// Throws LuaException for a type that is not in the table.
    template <class Signature>
    static Delegate<Signature> CreateDelegate(const Tether::LuaFunction& func) {
        return Create<Signature>({.function = func});
    }

    /// The function gets the table as its first argument.
    template <class Signature>
    static Delegate<Signature> CreateDelegate(const Tether::LuaFunction& func, const Tether::LuaTable& self) {
        return Create<Signature>({.function = func, .self = self, .withSelf = true});
    }

    /// Takes out the first entry that runs the function, with whatever table.
    template <class Signature>
    static void RemoveDelegate(Event<Signature>& chain, const Tether::LuaFunction& func) {
        Delegate<Signature> found;
        chain.ForEach([&](const Delegate<Signature>& entry) {
            const auto* script = entry.template Target<Tether::ScriptCallback<Signature>>();
            if (!found && script && script->target.function == func)
                found = entry;
        });
        chain.Remove(found);
    }

private:
    template <class Signature>
    struct Nothing;

    template <class Result, class... Args>
    struct Nothing<Result(Args...)> {
        Result operator()(Args...) const {
            // A quaternion's own default is the identity.
            if constexpr (std::is_trivially_copyable_v<Result>)
                return std::bit_cast<Result>(std::array<std::byte, sizeof(Result)>{});
            else
                return Result();
        }
    };

    template <class Signature>
    static Delegate<Signature> Create(Tether::ScriptTarget target) {
        CheckRegistered(Tether::Shape<Signature>::kText, typeid(Delegate<Signature>));
        static const Delegate<Signature> nothing = Nothing<Signature>();
        return target.function ? Tether::ScriptCallback<Signature>{std::move(target)} : nothing;
    }

    static void CheckRegistered(std::string_view shape, const std::type_info& type);
};

} // namespace Game
