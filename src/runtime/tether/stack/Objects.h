#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "runtime/tether/binding/Type.h"
#include "runtime/tether/stack/Scalars.h"

#include <cstring>
#include <optional>

namespace Tether {

template <class T>
concept EngineObject = std::derived_from<T, Engine::Object>;

template <class T>
constexpr Type::Traits TraitsOf() {
    Type::Traits traits{.id = &typeid(T), .isEnum = std::is_enum_v<T>, .isEngineObject = EngineObject<T>};
    if constexpr (std::is_trivially_copyable_v<T> && alignof(T) <= alignof(void*))
        traits.plainSize = sizeof(T);
    if constexpr (std::is_enum_v<T>)
        traits.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
    if constexpr (std::is_polymorphic_v<T>)
        traits.fromEngineObject = [](Engine::Object* object) -> void* { return dynamic_cast<T*>(object); };
    return traits;
}

template <class T>
Type& TypeOf() {
    static Type& type = Type::Of(TraitsOf<T>());
    return type;
}

/// True for an object of the type, destroyed or not, for nil unless the type is a value, and for a plain
/// table that can stand for a value.
bool IsObject(lua_State* L, int index, const Type& type);

/// The object, which lasts while it stays on the stack. Nil and what is destroyed throw LuaException, like
/// any other value. A plain table is replaced by the value or record that it describes.
void* ReadObject(lua_State* L, int index, const Type& type);

/// The same, but nil and what is destroyed give nullptr.
void* ReadObjectOrNull(lua_State* L, int index, const Type& type);

/// The same for an object that the program is going to keep.
std::shared_ptr<void> ReadShared(lua_State* L, int index, const Type& type);

/// A value for a member to change: the script's own stays as it is, and a placeholder gives the zero value.
/// Other objects are read as by ReadObject.
void* ReadOutValue(lua_State* L, int index, const Type& type);

/// Pushes what ReadOutValue has prepared. Returns the number of values pushed, which is 0 for an object.
int PushOutValue(lua_State* L, int index, const Type& type);

/// For values, records and whatever has a plain size.
void PushCopy(lua_State* L, const Type& type, const void* object);

/// Pushes nil for nullptr.
void PushEngineObject(lua_State* L, const Engine::Object* object);

/// An object with the most derived of its types that scripts know.
struct Located {
    const Type* type;
    void* object;
};
Located LocateDynamic(Located declared, const std::type_info& dynamicType, const void* wholeObject);

void PushShared(lua_State* L, Located located, const std::shared_ptr<const void>& owner);

/// An object that is part of the running member's first argument and keeps that alive, or that lives for
/// good.
void PushBorrowed(lua_State* L, Located located);

/// An object that the script can use until the call that is being prepared has ended.
void PushLent(lua_State* L, Located located);

/// The number of the enumeration value at an address.
std::int64_t EnumNumber(const Type& type, const void* value);

/// A bound enumeration crosses as an object, one to a value; any other as a number.
bool IsEnum(lua_State* L, int index, const Type& type);
std::int64_t ReadEnum(lua_State* L, int index, const Type& type);
void PushEnum(lua_State* L, const Type& type, std::int64_t number);

/// The type whose class table, or full name, is at the position.
const Type& ReadClass(lua_State* L, int index);
bool IsClass(lua_State* L, int index);

template <class T>
Located Locate(const T& object) {
    const Located declared{&TypeOf<T>(), const_cast<T*>(&object)};
    if constexpr (std::is_polymorphic_v<T>)
        return LocateDynamic(declared, typeid(object), dynamic_cast<const void*>(&object));
    else
        return declared;
}

/// Pushes an object that was handed over without an owner; `unowned` says what to do if none can be found.
template <class T>
void PushPointer(lua_State* L, const T* object, [[maybe_unused]] void (*unowned)(lua_State*, Located)) {
    if constexpr (EngineObject<T>) {
        PushEngineObject(L, object);
    } else {
        if (!object)
            return PushNil(L);
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* engineObject = dynamic_cast<const Engine::Object*>(object))
                return PushEngineObject(L, engineObject);
        }
        if constexpr (requires { object->weak_from_this(); }) {
            if (const auto owner = object->weak_from_this().lock())
                return PushShared(L, Locate(*object), owner);
        }
        unowned(L, Locate(*object));
    }
}

/// Every class that has no conversion of its own.
template <class T>
struct Stack {
    static_assert(std::is_class_v<T>, "scripts cannot take this type");

    static constexpr char kShape = 'o';
    static constexpr bool kIsObject = true;

    static bool Test(lua_State* L, int index) { return IsObject(L, index, TypeOf<T>()); }
    static T& Read(lua_State* L, int index) { return *static_cast<T*>(ReadObject(L, index, TypeOf<T>())); }

    static void Push(lua_State* L, const T& object) {
        if constexpr (std::is_polymorphic_v<T> || !std::is_copy_constructible_v<T>)
            PushPointer(L, &object, PushBorrowed);
        else
            Push(L, T(object));
    }

    static void Push(lua_State* L, T&& object) {
        if constexpr (TraitsOf<T>().plainSize != 0) {
            PushCopy(L, TypeOf<T>(), &object);
        } else {
            const auto owned = std::make_shared<T>(std::move(object));
            PushShared(L, {&TypeOf<T>(), owned.get()}, owned);
        }
    }
};

template <class T>
concept ScriptObject = requires {
    Stack<T>::kIsObject;
};

template <class T>
struct Stack<T*> {
    using Pointee = std::remove_const_t<T>;

    static constexpr char kShape = 'o';
    static bool Test(lua_State* L, int index) { return IsNil(L, index) || Stack<Pointee>::Test(L, index); }
    static T* Read(lua_State* L, int index) {
        return static_cast<T*>(ReadObjectOrNull(L, index, TypeOf<Pointee>()));
    }
    static void Push(lua_State* L, const T* object) {
        if constexpr (ScriptObject<Pointee>)
            PushPointer(L, object, PushBorrowed);
        else
            object ? Stack<Pointee>::Push(L, *object) : PushNil(L);
    }
};

template <class T>
struct Stack<Engine::Handle<T>> : Stack<T*> {
    static Engine::Handle<T> Read(lua_State* L, int index) {
        return Engine::Handle<T>(Stack<T*>::Read(L, index));
    }
    static void Push(lua_State* L, const Engine::Handle<T>& handle) { PushEngineObject(L, handle.Get()); }
};

template <class T>
struct Stack<std::shared_ptr<T>> : Stack<T*> {
    using Pointee = std::remove_const_t<T>;

    static std::shared_ptr<T> Read(lua_State* L, int index) {
        return std::static_pointer_cast<T>(ReadShared(L, index, TypeOf<Pointee>()));
    }
    static void Push(lua_State* L, const std::shared_ptr<T>& object) {
        if constexpr (ScriptObject<Pointee>)
            object ? PushShared(L, Locate<Pointee>(*object), object) : PushNil(L);
        else
            Stack<T*>::Push(L, object.get());
    }
};

template <class T>
struct Stack<std::weak_ptr<T>> : Stack<std::shared_ptr<T>> {
    static void Push(lua_State* L, const std::weak_ptr<T>& object) {
        Stack<std::shared_ptr<T>>::Push(L, object.lock());
    }
};

template <class T>
struct Stack<std::unique_ptr<T>> {
    static constexpr char kShape = 'o';
    static void Push(lua_State* L, const std::unique_ptr<T>& object) { Stack<T*>::Push(L, object.get()); }
    static void Push(lua_State* L, std::unique_ptr<T>&& object) {
        Stack<std::shared_ptr<T>>::Push(L, std::move(object));
    }
};

template <class T>
requires std::is_enum_v<T>
struct Stack<T> {
    static constexpr char kShape = 'o';
    static bool Test(lua_State* L, int index) { return IsEnum(L, index, TypeOf<T>()); }
    static T Read(lua_State* L, int index) { return static_cast<T>(ReadEnum(L, index, TypeOf<T>())); }
    static void Push(lua_State* L, T value) { PushEnum(L, TypeOf<T>(), static_cast<std::int64_t>(value)); }
};

/// A parameter `const Type&` takes a class table, or a class's name.
template <>
struct Stack<Type> {
    static constexpr char kShape = 'o';
    static constexpr auto Test = IsClass;
    static constexpr auto Read = ReadClass;
    static void Push(lua_State* L, const Type& type);
};

/// Pushes an argument of a call into a script. An object passed by pointer or reference, which the script
/// might keep, is copied if it is constant and can be, and otherwise only lent.
template <class Argument>
void PushArgument(lua_State* L, Argument&& argument) {
    using T = std::decay_t<Argument>;
    using Pointee = std::remove_const_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_array_v<std::remove_reference_t<Argument>>) {
        PushText(L, argument);
    } else if constexpr (std::is_pointer_v<T> && std::is_class_v<Pointee>) {
        PushPointer(L, argument, PushLent);
    } else if constexpr (!ScriptObject<T> || !std::is_lvalue_reference_v<Argument>) {
        Stack<T>::Push(L, std::forward<Argument>(argument));
    } else if constexpr (std::is_const_v<std::remove_reference_t<Argument>> &&
                         std::is_copy_constructible_v<T> && !EngineObject<T>) {
        Stack<T>::Push(L, T(argument));
    } else {
        PushPointer(L, &argument, PushLent);
    }
}

} // namespace Tether
