#pragma once

#include "base/Delegate.h"
#include "runtime/tether/binding/Invoke.h"
#include "runtime/tether/vm/ProtectedCall.h"

namespace Tether {

/// A script function as the target of a delegate, with the table that it may want as its first argument.
/// Equal functions and tables give equal targets, so a script can remove what it has added.
struct ScriptTarget {
    LuaBaseRef function;
    LuaBaseRef self;
    bool withSelf = false;

    bool operator==(const ScriptTarget&) const = default;
};

/// A callback whose only parameter is an argument array hands scripts its elements one by one.
template <class... Args>
constexpr bool kSpreadsArguments = sizeof...(Args) == 1 &&
                                   (std::same_as<std::remove_cvref_t<Args>, Value::List> && ...);

template <class T>
constexpr char ShapeLetter() {
    if constexpr (std::is_void_v<T>)
        return 'v';
    else
        return Stack<std::remove_cvref_t<T>>::kShape;
}

/// What scripts can tell of a delegate type: the kinds of its result and its parameters, as letters.
template <class Signature>
struct Shape;

template <class Result, class... Args>
struct Shape<Result(Args...)> {
    static constexpr char kLetters[] = {ShapeLetter<Result>(),
                                        (kSpreadsArguments<Args...> ? '*' : ShapeLetter<Args>())...};
    static constexpr std::string_view kText{kLetters, sizeof kLetters};
};

template <class Signature>
struct ScriptCallback;

/// The callable inside a delegate that runs a script function. A script error leaves as a LuaException.
template <class Result, class... Args>
struct ScriptCallback<Result(Args...)> {
    /// The script may overwrite the delegate that holds this: once the function is on the stack, the call
    /// needs nothing of this, and the machine outlasts a closing during the call.
    static constexpr bool kIsReleasableInCall = true;

    Result operator()(Args... args) const {
        const auto push = [&](lua_State* L) {
            int count = target.withSelf;
            if (target.withSelf)
                target.self.Push(L);
            if constexpr (kSpreadsArguments<Args...>) {
                PushValues(L, args...);
                count += (static_cast<int>(args.size()), ...);
            } else {
                (PushArgument(L, std::forward<Args>(args)), ...);
                count += sizeof...(Args);
            }
            return count;
        };
        return ProtectedCall::Call<kQuietOnStack<Result, Args...>>(
            target.function, sizeof...(Args) + 1, kResultCount<Result>, push, ReadResult<Result>);
    }

    bool operator==(const ScriptCallback&) const = default;

    ScriptTarget target;
};

/// One of the program's delegates in a script's hands.
struct NativeDelegate {
    struct Operations {
        const std::type_info* type;
        bool (*equal)(const void*, const void*);
        /// The arguments start at position 2.
        int (*call)(lua_State*, const void*);
    };

    std::shared_ptr<const void> delegate;
    const Operations* operations = nullptr;

    bool operator==(const NativeDelegate& other) const;
};

/// What a script has given for a delegate. Both parts are empty for nil.
struct DelegateEntry {
    ScriptTarget script;
    NativeDelegate native;

    bool operator==(const DelegateEntry&) const = default;
};

/// True for nil and for a delegate object of the shape. A bare function fails, which leaves it to a form that
/// takes a LuaFunction.
bool IsDelegate(lua_State* L, int index, std::string_view shape);
DelegateEntry ReadDelegate(lua_State* L, int index, std::string_view shape, const std::type_info& type);
void PushDelegate(lua_State* L, std::string_view shape, const ScriptTarget& target);
void PushDelegate(lua_State* L, std::string_view shape, NativeDelegate native);

template <class Result, class... Args>
struct Stack<Delegate<Result(Args...)>> {
    using Callback = Delegate<Result(Args...)>;
    using Script = ScriptCallback<Result(Args...)>;

    static constexpr char kShape = 'o';
    static constexpr std::string_view kOwnShape = Shape<Result(Args...)>::kText;

    static bool Test(lua_State* L, int index) { return IsDelegate(L, index, kOwnShape); }

    static Callback Read(lua_State* L, int index) {
        DelegateEntry entry = ReadDelegate(L, index, kOwnShape, typeid(Callback));
        if (entry.native.delegate)
            return Typed(entry.native.delegate.get());
        return entry.script.function ? Callback(Script{std::move(entry.script)}) : Callback();
    }

    static void Push(lua_State* L, const Callback& callback) {
        static constexpr NativeDelegate::Operations kOperations{&typeid(Callback), Equal, CallFromScript};
        if (!callback)
            PushNil(L);
        else if (const auto* script = callback.template Target<Script>())
            PushDelegate(L, kOwnShape, script->target);
        else
            PushDelegate(L, kOwnShape, NativeDelegate{std::make_shared<Callback>(callback), &kOperations});
    }

private:
    static const Callback& Typed(const void* callback) { return *static_cast<const Callback*>(callback); }
    static bool Equal(const void* a, const void* b) { return Typed(a) == Typed(b); }

    static int CallFromScript(lua_State* L, const void* callback) {
        const Form form{.first = 2};
        if constexpr (kSpreadsArguments<Args...>) {
            const auto call = [callback](Rest rest) { return Typed(callback)(std::move(rest.values)); };
            return ArgumentsFor<Rest>(L, form).template Call<Result>(L, form, call);
        } else {
            return ArgumentsFor<Args...>(L, form).template Call<Result>(L, form, Typed(callback));
        }
    }
};

template <class Signature>
struct Stack<std::function<Signature>> : Stack<Delegate<Signature>> {
    static std::function<Signature> Read(lua_State* L, int index) {
        const auto callback = Stack<Delegate<Signature>>::Read(L, index);
        return callback ? std::function<Signature>(callback) : nullptr;
    }
    static void Push(lua_State* L, const std::function<Signature>& function) {
        Stack<Delegate<Signature>>::Push(L, function ? Delegate<Signature>(function) : nullptr);
    }
};

} // namespace Tether
