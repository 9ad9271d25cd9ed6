#pragma once

#include "engine/scene/types/Codec.h"

namespace Engine {

/// Declares what files set, clones copy and messages call. A class does so once, in
/// `static void Describe(TypeBuilder<Lantern>& type)`, for its own members and not its bases':
///
///     type.Field<&Lantern::colour>("colour").Property<&Lantern::Range, &Lantern::SetRange>("range");
///
/// A component's fields are set while its object is dormant, before OnCreate.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    template <auto member>
    TypeBuilder& Field(std::string_view name) {
        using Type = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
        m_info.fields.push_back(
            {name, [](const void* instance) { return Codec<Type>::Write(Self(instance).*member); },
             [](void* instance, const Value& value, References& references) {
                 Codec<Type>::Read(value, Self(instance).*member, references);
             }});
        return *this;
    }

    template <auto getter, auto setter>
    TypeBuilder& Property(std::string_view name) {
        using Type = std::remove_cvref_t<std::invoke_result_t<decltype(getter), T&>>;
        m_info.fields.push_back(
            {name,
             [](const void* instance) { return Codec<Type>::Write(std::invoke(getter, Self(instance))); },
             [](void* instance, const Value& value, References& references) {
                 Type read{};
                 Codec<Type>::Read(value, read, references);
                 std::invoke(setter, Self(instance), std::move(read));
             }});
        return *this;
    }

    /// A method for SceneObject::SendMessage, which takes nothing, a text or a Value.
    template <auto method>
    TypeBuilder& Message(std::string_view name) {
        m_info.messages.push_back({name, [](void* instance, [[maybe_unused]] const Value& argument) {
                                       if constexpr (std::is_invocable_v<decltype(method), T&>)
                                           std::invoke(method, Self(instance));
                                       else if constexpr (std::is_invocable_v<decltype(method), T&, Value>)
                                           std::invoke(method, Self(instance), argument);
                                       else
                                           std::invoke(method, Self(instance), argument.AsString());
                                   }});
        return *this;
    }

private:
    static T& Self(const void* instance) {
        using Stored = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
        return static_cast<T&>(*static_cast<Stored*>(const_cast<void*>(instance)));
    }

    TypeInfo& m_info;
};

template <class T>
concept Described = requires(TypeBuilder<T>& type) {
    T::Describe(type);
};

template <class T>
TypeInfo DescriptionOf(std::string_view name) {
    TypeInfo info{name, typeid(T)};
    if constexpr (Described<T>) {
        TypeBuilder<T> builder(info);
        T::Describe(builder);
    }
    return info;
}

/// Makes an engine class known to files, clones and scripts. Every component has one, at namespace scope in
/// its source file: `const RegisterType<Lantern, Behaviour> registered("Lantern");`
template <std::derived_from<Object> T, class BaseClass>
struct RegisterType {
    explicit RegisterType(std::string_view name) {
        static_assert(std::derived_from<T, BaseClass>);
        TypeInfo info = DescriptionOf<T>(name);
        info.base = &typeid(BaseClass);
        if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>)
            info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        TypeInfo::Register(std::move(info));
    }
};

/// A plain struct with a `Describe` function is stored as a record, whose absent members keep their values.
template <Described T>
struct Codec<T> {
    static Value Write(const T& field) { return Info().GetFields(&field); }

    static void Read(const Value& value, T& field, References& references) {
        for (const auto& [name, member] : value.AsRecord())
            Info().SetField(&field, name, member, references);
    }

    static const TypeInfo& Info() {
        static const TypeInfo info = DescriptionOf<T>("");
        return info;
    }
};

} // namespace Engine
