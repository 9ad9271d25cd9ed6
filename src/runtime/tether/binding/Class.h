#pragma once

#include "base/Event.h"
#include "runtime/tether/LuaTable.h"
#include "runtime/tether/binding/Adapt.h"
#include "runtime/tether/binding/Module.h"

namespace Tether {

/// The values of a function's last parameters, for calls that leave them out.
class Defaults {
public:
    Defaults();
    template <class... Ts>
    requires(!(std::same_as<Ts, Defaults> || ...)) explicit Defaults(const Ts&... values) : Defaults() {
        (Add(ToValue(values)), ...);
    }
    ~Defaults();

    const Value::List& Values() const { return m_values; }

private:
    void Add(Value value);

    Value::List m_values;
};

/// The names of a generic class's instance. Scripts know it by its key: the class's name and each type
/// argument's, joined by "_", with the points of namespaces turned into "_" too. Error texts show it with
/// its arguments in angle brackets.
struct GenericName {
    GenericName(std::string_view type, std::initializer_list<std::string_view> arguments);

    std::string key;
    std::string shown;
};

/// The part of Class that does not depend on the C++ type.
class ClassBuilder {
protected:
    explicit ClassBuilder(Type& type) : m_type(type) {}

    void AddAncestor(const Type& ancestor, void* (*cast)(void*), bool isBase);
    void AddFunction(const char* name, const Callable& callable, const Defaults* defaults = nullptr);
    void AddRaw(const char* name, int (*function)(lua_State*));
    void AddConstructor(const Callable& callable, const Defaults* defaults = nullptr);
    void AddGetter(const char* name, const Callable& getter);
    void AddSetter(const char* name, const Callable& setter, bool isField = false);
    void AddEvent(const char* name, std::string_view shape, const Callable& add, const Callable& remove);
    void AddIndexer(Member::Role role, const Callable& callable);
    void AddConstant(const char* name, double number);

    Type& m_type;

private:
    Member& Add(const char* name, Member::Role role, const Callable& callable, const Defaults* defaults);
};

/// Describes a class to scripts, one line to a member; docs/scripting.md has the rules with examples.
///
/// A member is given as a template argument (a pointer to a member, a function or a static variable) or as an
/// argument (a function, or a lambda without captures). A function or lambda whose first parameter is the
/// class acts as a method. Members that are given under one name are its forms, tried in that order.
template <class T, class ScriptBase = void, Type::Kind Kind = Type::Kind::Object>
class Class : ClassBuilder {
public:
    Class(Module& module, const GenericName& name) : Class(module, name.key) {
        m_type.genericName = module.Qualified(name.shown);
    }
    Class(Module& module, std::string_view name) : ClassBuilder(module.Add(NewType(), name, Kind)) {
        if constexpr (!std::is_void_v<ScriptBase>)
            AddAncestor(TypeOf<ScriptBase>(), Upcast<T, ScriptBase>, true);
        if constexpr (kIsCopied)
            m_type.clone = Clone<T>;
        if constexpr (Kind == Type::Kind::Value)
            Constructor<>();
    }

    /// Adds members to a class that is bound elsewhere, earlier or later.
    static Class Extend() { return Class(TypeOf<T>()); }

    /// Lets objects pass where an interface, or a base that scripts do not see, is asked for.
    template <class Interface>
    Class& Implements() {
        AddAncestor(TypeOf<Interface>(), Upcast<T, Interface>, false);
        return *this;
    }

    /// Puts off building the class table until a script, or an object of the class, needs it.
    Class& Lazy() {
        m_type.lazy = true;
        return *this;
    }

    /// A form of "New".
    template <class... Parameters>
    Class& Constructor(const Defaults& defaults = {}) {
        AddConstructor(Adapt<void>(&Construct<T, kIsCopied, Parameters...>), &defaults);
        return *this;
    }
    template <class Lambda>
    requires(!std::same_as<Lambda, Defaults>) Class& Constructor(Lambda make, const Defaults& defaults = {}) {
        AddConstructor(Adapt<void>(+make), &defaults);
        return *this;
    }

    /// A method, a static function, or under a name like "__add" an operator.
    template <auto Target>
    Class& Function(const char* name) {
        AddFunction(name, AdaptTarget<T, Target>(Target));
        return *this;
    }
    template <auto Target>
    Class& Function(const char* name, const Defaults& defaults) {
        AddFunction(name, AdaptTarget<T, Target>(Target), &defaults);
        return *this;
    }
    template <class Lambda>
    Class& Function(const char* name, Lambda adapter) {
        AddFunction(name, AdaptLambda<T>(adapter));
        return *this;
    }
    template <class Lambda>
    Class& Function(const char* name, Lambda adapter, const Defaults& defaults) {
        AddFunction(name, Adapt<T>(+adapter), &defaults);
        return *this;
    }

    /// A function that works on the stack itself. It may throw.
    Class& Raw(const char* name, int (*function)(lua_State*)) {
        AddRaw(name, function);
        return *this;
    }

    /// A field or static variable, writable unless it is constant; or a getter, which is read-only.
    template <auto Target>
    Class& Variable(const char* name) {
        ReadOnly<Target>(name);
        if constexpr (kIsWritable<decltype(Target)>)
            AddSetter(name, AdaptWriter<T, Target>(Target), true);
        return *this;
    }
    template <auto Getter, auto Setter>
    Class& Variable(const char* name) {
        ReadOnly<Getter>(name);
        AddSetter(name, AdaptTarget<T, Setter>(Setter));
        return *this;
    }
    template <class Getter>
    Class& Variable(const char* name, Getter getter) {
        AddGetter(name, Adapt<T>(+getter));
        return *this;
    }
    template <class Getter, class Setter>
    Class& Variable(const char* name, Getter getter, Setter setter) {
        AddGetter(name, Adapt<T>(+getter));
        AddSetter(name, Adapt<T>(+setter));
        return *this;
    }
    template <auto Target>
    Class& ReadOnly(const char* name) {
        AddGetter(name, AdaptReader<T, Target>());
        return *this;
    }

    Class& Constant(const char* name, double number) {
        AddConstant(name, number);
        return *this;
    }

    /// An event: a field, a static variable, or a function that returns a reference to one.
    template <auto Target>
    Class& Event(const char* name) {
        using Access = EventAccess<T, Target>;
        AddEvent(name, Access::kShape, Access::template Change<true>(), Access::template Change<false>());
        return *this;
    }

    /// A form of `object.this[key]` and "get_Item"; with a writer, also of their counterparts.
    template <class Reader>
    Class& Indexer(Reader read) {
        AddIndexer(Member::Role::IndexRead, Adapt<T>(+read));
        return *this;
    }
    template <class Reader, class Writer>
    Class& Indexer(Reader read, Writer write) {
        AddIndexer(Member::Role::IndexWrite, Adapt<T>(+write));
        return Indexer(read);
    }

private:
    static constexpr bool kIsCopied = Kind == Type::Kind::Value || Kind == Type::Kind::Record;

    explicit Class(Type& type) : ClassBuilder(type) {}

    static Type& NewType() {
        if constexpr (std::is_void_v<T>)
            return Type::Anonymous();
        else
            return TypeOf<T>();
    }
};

/// A class of which scripts hold copies. It has a "New" for its zero value, and a plain table with all its
/// fields can stand for it.
template <class T>
using ValueClass = Class<T, void, Type::Kind::Value>;

/// A struct that has no class table and crosses as a plain table of its variables. The name is for messages.
template <class T>
using Record = Class<T, void, Type::Kind::Record>;

/// A table of static members.
using Library = Class<void, void, Type::Kind::Library>;

/// The part of Enum that does not depend on the C++ type.
class EnumBuilder : ClassBuilder {
public:
    EnumBuilder(Module& module, std::string_view name, Type& type);
    void AddValue(const char* name, std::int64_t number);
};

/// Describes an enumeration: its values, "IntToEnum", and "ToInt" on each value.
template <class T>
void Enum(Module& module, std::string_view name, std::initializer_list<std::pair<const char*, T>> values) {
    EnumBuilder builder(module, name, TypeOf<T>());
    for (const auto& [valueName, value] : values)
        builder.AddValue(valueName, static_cast<std::int64_t>(value));
}

} // namespace Tether
