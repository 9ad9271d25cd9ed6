#pragma once

#include "base/Value.h"
#include "engine/scene/Object.h"

#include <functional>

namespace Engine {

[[noreturn]] void ThrowEmptyHandle(bool destroyed);

/// A reference to an engine object that tests false once the object is destroyed, and throws NullError when
/// it is used then. It may be copied and dropped on any thread, and T may be incomplete until it is used.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* object) : m_anchor(object ? static_cast<const Object*>(object)->m_anchor : nullptr) {}

    template <std::derived_from<T> U>
    Handle(U& object) : Handle(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other)
        : m_anchor(other.m_anchor) {}

    explicit operator bool() const { return m_anchor && m_anchor->object; }

    /// nullptr when there is no living object.
    T* Get() const { return m_anchor ? static_cast<T*>(m_anchor->object) : nullptr; }

    T* operator->() const {
        if (!*this)
            ThrowEmptyHandle(m_anchor != nullptr);
        return Get();
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the object is no U.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles of one object stay equal after its destruction, so they serve as keys.
    bool operator==(const Handle& other) const { return m_anchor == other.m_anchor; }
    /// A destroyed object equals null.
    bool operator==(std::nullptr_t) const { return !*this; }
    const void* Identity() const { return m_anchor.get(); }

    /// In a Value, every handle is a boxed Handle<Object>; one without a living object is Null.
    operator Value() const { return *this ? Value::Boxed(Handle<Object>(m_anchor->object)) : Value(); }

    /// Empty unless the value holds a handle of a living T.
    static Handle From(const Value& value) {
        const auto boxed = value.Unbox<Handle<Object>>();
        return boxed ? boxed->template As<T>() : nullptr;
    }

private:
    template <class U>
    friend class Handle;

    std::shared_ptr<Object::Anchor> m_anchor;
};

/// Destroys an object at the end of the frame in which the delay, in scaled seconds, has passed.
void Destroy(const Handle<Object>& object, float delay = 0);

/// Destroys an object now: behaviours are disabled first, then told. Both ignore an empty handle.
void DestroyImmediate(const Handle<Object>& object);

} // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(const Engine::Handle<T>& handle) const {
        return std::hash<const void*>()(handle.Identity());
    }
};
