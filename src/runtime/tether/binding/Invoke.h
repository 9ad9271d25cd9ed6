#pragma once

#include "runtime/tether/stack/Containers.h"
#include "runtime/tether/vm/Native.h"

#include <tuple>

namespace Tether {

/// The object that a method is called on, with its class erased so that classes share their signatures.
struct Receiver {
    void* object;
};

/// Holds one argument for the length of a call.
template <class Parameter>
struct Argument {
    using Converter = Stack<std::remove_cvref_t<Parameter>>;
    using Held = decltype(Converter::Read(nullptr, 0));

    static constexpr Signature::Test kTest = Converter::Test;

    Argument(lua_State* L, int index, const Form&) : held(Converter::Read(L, index)) {}
    Held&& Pass() { return static_cast<Held&&>(held); }
    int PushOut(lua_State*, int, const Form&) { return 0; }

    Held held;
};

template <>
struct Argument<Receiver> {
    static constexpr Signature::Test kTest = nullptr;

    Argument(lua_State* L, int index, const Form& form) : held{ReadObject(L, index, *form.receiver)} {}
    Receiver Pass() { return held; }
    int PushOut(lua_State*, int, const Form&) { return 0; }

    Receiver held;
};

/// An out parameter: the script passes a placeholder or a first value, and gets the last one as a result.
template <class T>
requires(!std::is_const_v<T> && !ScriptObject<T>) struct Argument<T&> {
    static constexpr Signature::Test kTest = Stack<std::optional<T>>::Test;

    Argument(lua_State* L, int index, const Form&)
        : held(Stack<T>::Test(L, index) ? Stack<T>::Read(L, index) : T()) {}
    T& Pass() { return held; }
    int PushOut(lua_State* L, int, const Form&) {
        Stack<T>::Push(L, held);
        return 1;
    }

    T held;
};

/// An object is passed as itself. So is a value that is the receiver; any other is an out parameter.
template <class T>
requires(!std::is_const_v<T> && ScriptObject<T>) struct Argument<T&> {
    static constexpr Signature::Test kTest = Stack<T*>::Test;

    static bool IsReceiver(int index, const Form& form) { return form.receiver && index == form.first; }

    Argument(lua_State* L, int index, const Form& form)
        : held((IsReceiver(index, form) ? ReadObject : ReadOutValue)(L, index, TypeOf<T>())) {}
    T& Pass() { return *static_cast<T*>(held); }
    int PushOut(lua_State* L, int index, const Form& form) {
        return IsReceiver(index, form) ? 0 : PushOutValue(L, index, TypeOf<T>());
    }

    void* held;
};

template <class T>
constexpr bool kIsSeveralResults = false;
template <class... Ts>
constexpr bool kIsSeveralResults<std::tuple<Ts...>> = true;
template <class First, class Second>
constexpr bool kIsSeveralResults<std::pair<First, Second>> = true;

/// Returns the number of values pushed.
template <class Result>
int PushResult(lua_State* L, Result&& result) {
    using T = std::remove_cvref_t<Result>;
    if constexpr (std::same_as<T, Rest>) {
        PushValues(L, result.values);
        return static_cast<int>(result.values.size());
    } else if constexpr (kIsSeveralResults<T>) {
        std::apply([L](auto&&... each) { (PushResult(L, std::forward<decltype(each)>(each)), ...); },
                   std::forward<Result>(result));
        return std::tuple_size_v<T>;
    } else if constexpr (std::same_as<Result, T&> && ScriptObject<T>) {
        PushPointer(L, &result, PushBorrowed);
        return 1;
    } else {
        Stack<T>::Push(L, std::forward<Result>(result));
        return 1;
    }
}

template <std::size_t Position, class Parameter>
struct ArgumentAt : Argument<Parameter> {
    using Argument<Parameter>::Argument;
};

template <class Positions, class... Parameters>
struct Arguments;

/// The arguments of one call, read from left to right.
template <std::size_t... Positions, class... Parameters>
struct Arguments<std::index_sequence<Positions...>, Parameters...> : ArgumentAt<Positions, Parameters>... {
    Arguments([[maybe_unused]] lua_State* L, [[maybe_unused]] const Form& form)
        : ArgumentAt<Positions, Parameters>(L, form.first + Positions, form)... {}

    /// Pushes the result and then the out parameters. Returns the number of values.
    template <class Result, class Callable>
    int Call([[maybe_unused]] lua_State* L, [[maybe_unused]] const Form& form, const Callable& callable) {
        int results = 0;
        if constexpr (std::is_void_v<Result>)
            callable(ArgumentAt<Positions, Parameters>::Pass()...);
        else
            results = PushResult<Result>(L, callable(ArgumentAt<Positions, Parameters>::Pass()...));
        ((results += ArgumentAt<Positions, Parameters>::PushOut(L, form.first + Positions, form)), ...);
        return results;
    }
};

template <class... Parameters>
using ArgumentsFor = Arguments<std::index_sequence_for<Parameters...>, Parameters...>;

/// Throws LuaException for a call with that wrong number of arguments.
[[noreturn]] void FailCount(int count);

/// Pushes the error of a getter or setter, which names the member when it lacks its object.
void PushAccessError(lua_State* L, const std::exception& error);

/// The code that every callable with this result and these parameters shares.
template <class Result, class... Parameters>
struct Invoker {
    static int Invoke(lua_State* L, const Form& form) {
        const auto target = reinterpret_cast<Result (*)(Parameters...)>(form.target);
        return ArgumentsFor<Parameters...>(L, form).template Call<Result>(L, form, target);
    }

    static int RunOnly(lua_State* L) {
        const Form& form = *static_cast<const Form*>(lua_touserdata(L, lua_upvalueindex(1)));
        if (const int count = lua_gettop(L); count != static_cast<int>(sizeof...(Parameters)))
            FailCount(count);
        return Invoke(L, form);
    }

    /// Runs a member as RunOnly does, for an entry that knows the form's target and receiver.
    [[gnu::noinline]] static int RunTarget(lua_State* L, void (*target)(), const Type* receiver) {
        try {
            if (const int count = lua_gettop(L); count != static_cast<int>(sizeof...(Parameters)))
                FailCount(count);
            return Invoke(L, {.signature = &kSignature, .target = target, .receiver = receiver});
        } catch (const std::exception& error) {
            PushErrorText(L, error.what());
        }
        return lua_error(L);
    }

    static constexpr int kRests = (0 + ... + std::same_as<std::remove_cvref_t<Parameters>, Rest>);
    static constexpr Signature::Test kTests[] = {Argument<Parameters>::kTest..., nullptr};
    static constexpr Signature kSignature{Invoke, kTests, sizeof...(Parameters) - kRests, kRests != 0,
                                          kRests != 0 ? nullptr : Native<RunOnly>};
};

} // namespace Tether
