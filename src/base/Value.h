#pragma once

#include "base/Error.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace Base {

/// The variant that event arguments, script calls and JSON documents carry.
class Value {
public:
    using List = std::vector<Value>;
    /// Named members in their order; a JSON object, or a plain table to scripts.
    using Record = std::vector<std::pair<std::string, Value>>;

    /// An object of any other type. Copies of the value share it.
    struct Box {
        std::shared_ptr<void> object;
        const std::type_info* type = nullptr;

        bool operator==(const Box& other) const { return object == other.object; }
    };

    enum class Kind { Null, Bool, Int, Long, Float, Double, String, List, Record, Box };

    Value();
    Value(std::nullptr_t) : Value() {}
    Value(float number) : m_data(number) {}
    Value(double number) : m_data(number) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Record record);
    Value(Box box);

    /// Integers of up to 32 signed bits become Int, wider ones Long.
    template <std::integral Integer>
    Value(Integer number) {
        if constexpr (std::same_as<Integer, bool>)
            m_data.emplace<bool>(number);
        else if constexpr (sizeof(Integer) < 4 || std::same_as<Integer, std::int32_t>)
            m_data.emplace<std::int32_t>(number);
        else
            m_data.emplace<std::int64_t>(static_cast<std::int64_t>(number));
    }

    /// Boxes a shared object; an empty pointer gives Null.
    template <class T>
    Value(std::shared_ptr<T> object) : Value(Box{std::move(object), &typeid(T)}) {}

    /// Boxes a copy of a value type, such as a vector or an enumeration.
    template <class T>
    static Value Boxed(T value) {
        return std::make_shared<T>(std::move(value));
    }

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
    std::string_view KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Int || GetKind() == Kind::Long; }
    bool IsNumber() const { return GetKind() >= Kind::Int && GetKind() <= Kind::Double; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsRecord() const { return GetKind() == Kind::Record; }
    bool IsBox() const { return GetKind() == Kind::Box; }

    /// These throw CastError for another kind. Numbers convert among each other: a fraction rounds half to
    /// even, and what does not fit throws RangeError.
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const List& AsList() const;
    const Record& AsRecord() const;
    const Box& AsBox() const;

    /// The boxed object if its type is exactly T, else empty.
    template <class T>
    std::shared_ptr<T> Unbox() const {
        return IsBox() && *AsBox().type == typeid(T) ? std::static_pointer_cast<T>(AsBox().object) : nullptr;
    }

    /// A record's member, or nullptr when it is absent or this is no record.
    const Value* Find(std::string_view name) const;
    /// A record's member. Throws RangeError, naming it, when it is absent.
    const Value& Member(std::string_view name) const;
    /// A record's member, or the fallback when it is absent.
    Value MemberOr(std::string_view name, Value fallback) const;
    /// Replaces or appends a member. Null becomes a record first.
    void Set(std::string_view name, Value value);

    /// "" for Null, "True" or "False", a number's shortest text, the string itself, or else the kind's name.
    std::string ToString() const;

    /// Equal kinds and contents; boxes are equal when they hold the same object.
    bool operator==(const Value& other) const;

private:
    template <class T>
    const T& Expect(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, List, Record,
                 Box>
        m_data;
};

} // namespace Base
