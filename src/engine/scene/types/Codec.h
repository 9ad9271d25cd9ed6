#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rect.h"
#include "engine/scene/types/TypeInfo.h"

#include <optional>
#include <span>

namespace Engine {

/// How a field's type is stored as a Value, and so in JSON. Specialise it for a further type, or give a
/// struct a `Describe` function.
template <class T>
struct Codec;

/// Stored as they are or as lists of numbers. A Quaternion may be given as three Euler angles, a Color as
/// three numbers or as "#RRGGBB[AA]", Bounds as centre and size, and a Curve is a list of [time, value, in,
/// out] or [time, value, in, out, inWeight, outWeight, weightedMode], or a record of such "keys" with
/// "preWrapMode" and "postWrapMode".
template <class T>
concept PlainField = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, Value> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Quaternion> ||
    std::same_as<T, Color> || std::same_as<T, Rect> || std::same_as<T, Bounds> ||
    std::same_as<T, Matrix4x4> || std::same_as<T, Curve>;

template <PlainField T>
struct Codec<T> {
    static Value Write(const T& field);
    static void Read(const Value& value, T& field, References&);
};

template <class T>
requires(std::integral<T> && !PlainField<T>) struct Codec<T> {
    static Value Write(T field) { return field; }
    static void Read(const Value& value, T& field, References&) {
        if (!std::in_range<T>(value.AsLong()))
            throw RangeError(value.ToString() + " is out of range");
        field = static_cast<T>(value.AsLong());
    }
};

struct EnumName {
    template <class Enum>
    constexpr EnumName(std::string_view name, Enum value) : name(name), value(static_cast<int>(value)) {}

    std::string_view name;
    int value;
};

/// The number of a listed name or number. Throws FormatError for any other.
int ReadEnum(const Value& value, std::span<const EnumName> names);

/// A number. Files may use names, and numbers are checked, if the enumeration's namespace has a function
/// `std::vector<EnumName> EnumNames(TheEnumeration)`.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static Value Write(T field) { return static_cast<int>(field); }
    static void Read(const Value& value, T& field, References&) {
        if constexpr (requires { EnumNames(field); })
            field = static_cast<T>(ReadEnum(value, EnumNames(field)));
        else
            field = static_cast<T>(value.AsInt());
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Value Write(const std::vector<T>& field) {
        Value::List list;
        list.reserve(field.size());
        for (const T& element : field)
            list.push_back(Codec<T>::Write(element));
        return list;
    }

    static void Read(const Value& value, std::vector<T>& field, References& references) {
        field.clear();
        for (const Value& item : value.AsList()) {
            T element{};
            Codec<T>::Read(item, element, references);
            field.push_back(std::move(element));
        }
    }
};

/// Null when absent.
template <class T>
struct Codec<std::optional<T>> {
    static Value Write(const std::optional<T>& field) { return field ? Codec<T>::Write(*field) : Value(); }

    static void Read(const Value& value, std::optional<T>& field, References& references) {
        if (value.IsNull()) {
            field.reset();
            return;
        }
        T read{};
        Codec<T>::Read(value, read, references);
        field = std::move(read);
    }
};

/// In a file, "#name" for an object or component of the same file, or an asset's path.
template <class T>
struct Codec<Handle<T>> {
    static Value Write(const Handle<T>& field) { return field; }

    static void Read(const Value& value, Handle<T>& field, References& references) {
        const auto accepts = [](const Object& object) {
            if constexpr (std::is_same_v<T, Object>)
                return true;
            else
                return dynamic_cast<const T*>(&object) != nullptr;
        };
        const Handle<Object> target = references.Resolve(value, {typeid(T), accepts});
        if (target && !accepts(*target))
            throw CastError(target->Name() + " is of another type");
        field = target.As<T>();
    }
};

/// Reads a value that holds no references.
template <class T>
T Decode(const Value& value) {
    T result{};
    References none;
    Codec<T>::Read(value, result, none);
    return result;
}

} // namespace Engine
