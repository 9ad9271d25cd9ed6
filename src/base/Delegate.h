#pragma once

#include "base/Error.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Base {

template <class Signature>
class Delegate;

/// A callback that can be compared, and so removed from a list. Copies share one target.
///
/// Functions, receiver-and-method pairs and callables with an operator== compare by value; a capturing lambda
/// equals only the copies of the delegate made from it. A delegate may be overwritten during its own call.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
        Delegate(Callable callable)
        : m_target(std::make_shared<Holder<Callable>>(std::move(callable))) {}

    /// The receiver is a raw pointer, a shared_ptr or a handle, and is held as given.
    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Receiver receiver, Method method)
        : Delegate(Bound<Receiver, Method>{std::move(receiver), method}) {}

    explicit operator bool() const { return m_target != nullptr; }

    /// Throws NullError when empty.
    Result operator()(Args... args) const {
        Invocable* const called = m_target.get();
        if (!called)
            throw NullError("an empty delegate was called");
        if (called->isReleasableInCall)
            return called->Invoke(std::forward<Args>(args)...);
        // The delegate may be overwritten during the call, which would release the target under it.
        const auto target = m_target;
        return target->Invoke(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return m_target == other.m_target ||
               (m_target && other.m_target && m_target->Equals(*other.m_target));
    }

    /// The callable that the delegate was made from, if it has this type.
    template <class Callable>
    const Callable* Target() const {
        const auto* holder = dynamic_cast<const Holder<Callable>*>(m_target.get());
        return holder ? &holder->callable : nullptr;
    }

private:
    struct Invocable {
        explicit Invocable(bool releasableInCall) : isReleasableInCall(releasableInCall) {}
        virtual ~Invocable() = default;
        virtual Result Invoke(Args&&... args) = 0;
        virtual bool Equals(const Invocable& other) const = 0;

        /// Set for a callable that uses nothing of itself once its call has begun, so that nothing needs to
        /// keep it alive for the call. Such a callable says so with `static constexpr bool
        /// kIsReleasableInCall`.
        const bool isReleasableInCall;
    };

    template <class Callable>
    static constexpr bool IsReleasableInCall() {
        if constexpr (requires { Callable::kIsReleasableInCall; })
            return Callable::kIsReleasableInCall;
        else
            return false;
    }

    template <class Callable>
    struct Holder final : Invocable {
        explicit Holder(Callable held)
            : Invocable(IsReleasableInCall<Callable>()), callable(std::move(held)) {}

        Result Invoke(Args&&... args) override {
            return static_cast<Result>(callable(std::forward<Args>(args)...));
        }

        bool Equals([[maybe_unused]] const Invocable& other) const override {
            if constexpr (std::equality_comparable<Callable>)
                return typeid(other) == typeid(Holder) &&
                       callable == static_cast<const Holder&>(other).callable;
            else
                return false;
        }

        Callable callable;
    };

    template <class Receiver, class Method>
    struct Bound {
        Result operator()(Args... args) const {
            return static_cast<Result>(((*receiver).*method)(std::forward<Args>(args)...));
        }
        bool operator==(const Bound&) const = default;

        Receiver receiver;
        Method method;
    };

    std::shared_ptr<Invocable> m_target;
};

using Action = Delegate<void()>;

} // namespace Base
