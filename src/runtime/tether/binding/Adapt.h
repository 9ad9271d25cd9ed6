#pragma once

#include "base/Event.h"
#include "runtime/tether/stack/Stack.h"
#include "runtime/tether/vm/Native.h"

// Each member gets one small function that names it; reading, checking and pushing are shared by signature.
namespace Tether {

/// A function with its signature erased.
struct Callable {
    const Signature* signature;
    void (*target)();
    bool hasReceiver;
    bool mayChangeReceiver;
    int (*direct)(lua_State*) = nullptr;
};

template <class T>
Value ToValue(const T& value) {
    if constexpr (std::same_as<T, std::nullopt_t>)
        return {};
    else if constexpr (std::is_enum_v<T> || ScriptObject<std::decay_t<const T>>)
        return Value::Box{std::make_shared<T>(value), TypeOf<T>().traits.id};
    else
        return Value(value);
}

template <class Result, class... Parameters>
Callable Erase(Result (*function)(Parameters...), bool hasReceiver, bool mayChangeReceiver) {
    return {&Invoker<Result, Parameters...>::kSignature, reinterpret_cast<void (*)()>(function), hasReceiver,
            mayChangeReceiver};
}

template <class T>
struct PointeeOf {
    using Type = std::remove_cv_t<std::remove_pointer_t<T>>;
};
template <class T>
struct PointeeOf<Engine::Handle<T>> : PointeeOf<T*> {};
template <class T>
struct PointeeOf<std::shared_ptr<T>> : PointeeOf<T*> {};

template <class T, class... Parameters>
constexpr bool kTakesReceiver = false;
template <class T, class First, class... Others>
constexpr bool kTakesReceiver<T, First, Others...> =
    std::is_base_of_v<typename PointeeOf<std::remove_cvref_t<First>>::Type, T>;

template <class... Parameters>
constexpr bool kFirstIsMutable = false;
template <class First, class... Others>
constexpr bool kFirstIsMutable<First&, Others...> = !std::is_const_v<First>;

/// A function, or a lambda's, as a member of class T.
template <class T, class Result, class... Parameters>
Callable Adapt(Result (*function)(Parameters...)) {
    constexpr bool kHasReceiver = kTakesReceiver<T, Parameters...>;
    return Erase(function, kHasReceiver, kHasReceiver && kFirstIsMutable<Parameters...>);
}

template <class T, auto Method, class Result, class... Parameters>
Result CallMethod(Receiver receiver, Parameters... arguments) {
    return (static_cast<T*>(receiver.object)->*Method)(std::forward<Parameters>(arguments)...);
}

template <class T, auto Field, class Held>
Held& ReadField(Receiver receiver) {
    return static_cast<T*>(receiver.object)->*Field;
}

template <class T, auto Field, class Held>
void WriteField(Receiver receiver, Held value) {
    static_cast<T*>(receiver.object)->*Field = std::move(value);
}

template <auto Variable, class Held>
Held& ReadStatic() {
    return *Variable;
}

template <auto Variable, class Held>
void WriteStatic(Held value) {
    *Variable = std::move(value);
}

/// Runs the member whose only form is this function, by the code that its signature shares.
template <class T, bool HasReceiver, class Result, class... Parameters>
int RunShared(lua_State* L, Result (*function)(Parameters...)) {
    const Type* receiver = nullptr;
    if constexpr (HasReceiver)
        receiver = &TypeOf<T>();
    return Invoker<Result, Parameters...>::RunTarget(L, reinterpret_cast<void (*)()>(function), receiver);
}

/// The entry of such a member. Knowing the function at compile time spares the search through the closure for
/// it.
template <class T, bool HasReceiver, auto Function>
int SharedEntry(lua_State* L) {
    return RunShared<T, HasReceiver>(L, Function);
}

/// The same for a lambda, which is the function that it converts to.
template <class T, class Lambda, class Result, class... Parameters>
int LambdaEntry(lua_State* L) {
    return RunShared<T, kTakesReceiver<T, Parameters...>>(L,
                                                          static_cast<Result (*)(Parameters...)>(Lambda{}));
}

template <class T, class Lambda, class Result, class... Parameters>
Callable AdaptLambdaAs(Result (*function)(Parameters...)) {
    Callable callable = Adapt<T>(function);
    // A plain function may come this way too; only a lambda's type tells its function.
    if constexpr (std::is_class_v<Lambda> && std::is_empty_v<Lambda> &&
                  std::is_default_constructible_v<Lambda>)
        callable.direct = LambdaEntry<T, Lambda, Result, Parameters...>;
    return callable;
}

/// A lambda without captures, or a function, as a member of class T.
template <class T, class Lambda>
Callable AdaptLambda(Lambda lambda) {
    return AdaptLambdaAs<T, Lambda>(+lambda);
}

template <class... Parameters>
constexpr bool kAreNumbersAndFlags = (std::is_arithmetic_v<Parameters> && ...);

/// A function of numbers and flags does so little that the shared code's indirect calls would outweigh it. It
/// gets an entry of its own, which is as small as one written by hand.
template <auto Target, class Result, class... Parameters>
int DirectEntry(lua_State* L) {
    if (const int count = lua_gettop(L); count != sizeof...(Parameters))
        FailCount(count);
    constexpr Form kForm;
    return ArgumentsFor<Parameters...>(L, kForm).template Call<Result>(L, kForm, Target);
}

/// The same for a method: the object is found as by the shared code, before the arguments.
template <class T, auto Method, class Result, class... Parameters>
int DirectMethodEntry(lua_State* L) {
    if (const int count = lua_gettop(L); count != 1 + sizeof...(Parameters))
        FailCount(count);
    T& object = *static_cast<T*>(ReadObject(L, 1, TypeOf<T>()));
    constexpr Form kForm{.first = 2};
    return ArgumentsFor<Parameters...>(L, kForm).template Call<Result>(
        L, kForm, [&object](Parameters... arguments) -> Result { return (object.*Method)(arguments...); });
}

template <class T, auto Target, class Result, class... Parameters>
Callable AdaptMethod(bool mayChangeReceiver) {
    Callable callable = Erase(&CallMethod<T, Target, Result, Parameters...>, true, mayChangeReceiver);
    if constexpr (kAreNumbersAndFlags<Parameters...>)
        callable.direct = Native<DirectMethodEntry<T, Target, Result, Parameters...>>;
    else
        callable.direct = SharedEntry<T, true, &CallMethod<T, Target, Result, Parameters...>>;
    return callable;
}

template <class T, auto Target, class Result, class Owner, class... Parameters>
Callable AdaptTarget(Result (Owner::*)(Parameters...)) {
    return AdaptMethod<T, Target, Result, Parameters...>(true);
}

template <class T, auto Target, class Result, class Owner, class... Parameters>
Callable AdaptTarget(Result (Owner::*)(Parameters...) const) {
    return AdaptMethod<T, Target, Result, Parameters...>(false);
}

template <class T, auto Target, class Result, class... Parameters>
Callable AdaptTarget(Result (*function)(Parameters...)) {
    Callable callable = Adapt<T>(function);
    if constexpr (sizeof...(Parameters) > 0 && kAreNumbersAndFlags<Parameters...>)
        callable.direct = Native<DirectEntry<Target, Result, Parameters...>>;
    else
        callable.direct = SharedEntry<T, kTakesReceiver<T, Parameters...>, Target>;
    return callable;
}

template <class T, auto Target, class Held, class Owner>
requires std::is_object_v<Held> Callable AdaptTarget(Held Owner::*) {
    return Erase(&ReadField<T, Target, Held>, true, false);
}

template <class T, auto Target, class Held>
requires std::is_object_v<Held> Callable AdaptTarget(Held*) {
    return Erase(&ReadStatic<Target, Held>, false, false);
}

/// Reading a number or a flag needs nothing of the shared code either. Failures read as the shared
/// accessor's.
template <class T, auto Field>
int FieldEntry(lua_State* L) {
    try {
        PushResult(L, static_cast<const T*>(ReadObject(L, 1, TypeOf<T>()))->*Field);
        return 1;
    } catch (const std::exception& error) {
        PushAccessError(L, error);
    }
    return lua_error(L);
}

/// A getter: a field, a static variable or a method. Only a field of a number or a flag has an entry of its
/// own, since an accessor's errors read otherwise than a function's.
template <class T, auto Target>
Callable AdaptReader() {
    Callable callable = AdaptTarget<T, Target>(Target);
    callable.direct = nullptr;
    if constexpr (std::is_member_object_pointer_v<decltype(Target)>) {
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(std::declval<T&>().*Target)>>)
            callable.direct = FieldEntry<T, Target>;
    }
    return callable;
}

template <class Pointer>
constexpr bool kIsWritable = false;
template <class Held, class Owner>
constexpr bool kIsWritable<Held Owner::*> = std::is_object_v<Held> && !std::is_const_v<Held>;
template <class Held>
constexpr bool kIsWritable<Held*> = std::is_object_v<Held> && !std::is_const_v<Held>;

template <class T, auto Target, class Held, class Owner>
Callable AdaptWriter(Held Owner::*) {
    return Erase(&WriteField<T, Target, Held>, true, false);
}

template <class T, auto Target, class Held>
Callable AdaptWriter(Held*) {
    return Erase(&WriteStatic<Target, Held>, false, false);
}

template <class T, bool ByValue, class... Parameters>
auto Construct(Parameters... arguments) {
    if constexpr (ByValue)
        return T(std::forward<Parameters>(arguments)...);
    else
        return std::make_shared<T>(std::forward<Parameters>(arguments)...);
}

template <class T>
std::shared_ptr<void> Clone(const void* source) {
    return source ? std::make_shared<T>(*static_cast<const T*>(source)) : std::make_shared<T>();
}

template <class T, class Ancestor>
void* Upcast(void* object) {
    return static_cast<Ancestor*>(static_cast<T*>(object));
}

template <class Signature>
Signature* SignatureOf(const Event<Signature>&);

/// Adds handlers to, and removes them from, the event that Target leads to.
template <class T, auto Target>
struct EventAccess {
    static constexpr bool kIsStatic = !std::is_invocable_v<decltype(Target), std::add_lvalue_reference_t<T>>;

    static auto& Find([[maybe_unused]] void* object) {
        if constexpr (!kIsStatic)
            return std::invoke(Target, *static_cast<T*>(object));
        else if constexpr (std::is_invocable_v<decltype(Target)>)
            return Target();
        else
            return *Target;
    }

    using Signature = std::remove_pointer_t<decltype(SignatureOf(Find(nullptr)))>;
    static constexpr std::string_view kShape = Shape<Signature>::kText;

    template <bool Add>
    static void Apply(Receiver receiver, Delegate<Signature> handler) {
        if constexpr (Add)
            Find(receiver.object).Add(std::move(handler));
        else
            Find(receiver.object).Remove(handler);
    }

    template <bool Add>
    static void ApplyStatic(Delegate<Signature> handler) {
        Apply<Add>({}, std::move(handler));
    }

    template <bool Add>
    static Callable Change() {
        if constexpr (kIsStatic)
            return Erase(&ApplyStatic<Add>, false, false);
        else
            return Erase(&Apply<Add>, true, false);
    }
};

} // namespace Tether
