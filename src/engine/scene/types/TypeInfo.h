#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// Turns the references in stored fields into objects. This one takes only null and boxed handles; loading a
/// file and copying a tree each have their own.
class References {
public:
    struct Wanted {
        const std::type_info& type;
        bool (*accepts)(const Object&);
    };

    virtual ~References() = default;
    virtual Handle<Object> Resolve(const Value& reference, const Wanted& wanted);
};

/// `instance` points to an engine object's Object part, or to a plain struct.
struct FieldInfo {
    std::string_view name;
    Value (*get)(const void* instance);
    void (*set)(void* instance, const Value& value, References& references);
};

struct MessageInfo {
    std::string_view name;
    void (*call)(void* instance, const Value& argument);
};

/// What a class has declared about itself through RegisterType.h. It drives loading, cloning and access by
/// name.
struct TypeInfo {
    std::string_view name;
    const std::type_info& type;
    const std::type_info* base = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MessageInfo> messages;

    static void Register(TypeInfo info);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Throws CastError when the object's class is not registered.
    static const TypeInfo& Of(const Object& object);

    const TypeInfo* BaseInfo() const { return base ? Find(*base) : nullptr; }
    bool IsA(const std::type_info& other) const;
    /// Throws ArgumentError for a class that cannot be added to an object.
    std::unique_ptr<Component> Create() const;

    /// These look at the base classes too.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MessageInfo* FindMessage(std::string_view messageName) const;

    /// A record of every field.
    Value GetFields(const void* instance) const;
    /// Throws FormatError, naming the field, for an unknown one or a value that it cannot take.
    void SetField(void* instance, std::string_view fieldName, const Value& value,
                  References& references) const;
    void CopyFields(const Object& from, Object& to, References& references) const;
};

} // namespace Engine
