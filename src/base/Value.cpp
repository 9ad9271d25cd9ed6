#include "base/Value.h"

#include "base/Numeric.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"

#include <array>

namespace Base {

Value::Value() = default;
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(List list) : m_data(std::move(list)) {}
Value::Value(Record record) : m_data(std::move(record)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(Box box) {
    if (box.object)
        m_data = std::move(box);
}

Value& Value::operator=(Value other) noexcept {
    m_data = std::move(other.m_data);
    return *this;
}

std::string_view Value::KindName() const {
    static constexpr std::array names{"null",   "boolean", "integer", "integer", "number",
                                      "number", "string",  "list",    "record",  "object"};
    return names[m_data.index()];
}

template <class T>
const T& Value::Expect(std::string_view expected) const {
    if (const T* held = std::get_if<T>(&m_data))
        return *held;
    throw CastError(Format("{0} expected, got {1}", expected, KindName()));
}

bool Value::AsBool() const {
    return Expect<bool>("boolean");
}

std::int32_t Value::AsInt() const {
    const std::int64_t number = AsLong();
    if (!std::in_range<std::int32_t>(number))
        throw RangeError(Format("{0} does not fit a 32-bit integer", number));
    return static_cast<std::int32_t>(number);
}

std::int64_t Value::AsLong() const {
    if (const auto* number = std::get_if<std::int32_t>(&m_data))
        return *number;
    if (const auto* number = std::get_if<std::int64_t>(&m_data))
        return *number;
    const double rounded = RoundHalfEven(AsDouble());
    if (!(rounded >= -0x1p63 && rounded < 0x1p63))
        throw RangeError(Format("{0} does not fit a 64-bit integer", rounded));
    return static_cast<std::int64_t>(rounded);
}

float Value::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Value::AsDouble() const {
    if (IsInteger())
        return static_cast<double>(AsLong());
    if (const auto* number = std::get_if<float>(&m_data))
        return *number;
    return Expect<double>("number");
}

const std::string& Value::AsString() const {
    return Expect<std::string>("string");
}

const Value::List& Value::AsList() const {
    return Expect<List>("list");
}

const Value::Record& Value::AsRecord() const {
    return Expect<Record>("record");
}

const Value::Box& Value::AsBox() const {
    return Expect<Box>("object");
}

const Value* Value::Find(std::string_view name) const {
    if (IsRecord()) {
        for (const auto& [key, value] : AsRecord()) {
            if (key == name)
                return &value;
        }
    }
    return nullptr;
}

const Value& Value::Member(std::string_view name) const {
    Expect<Record>("record");
    if (const Value* member = Find(name))
        return *member;
    throw RangeError(Format("the member \"{0}\" is missing", name));
}

Value Value::MemberOr(std::string_view name, Value fallback) const {
    const Value* member = Find(name);
    return member ? *member : std::move(fallback);
}

void Value::Set(std::string_view name, Value value) {
    if (IsNull())
        m_data = Record();
    Expect<Record>("record");
    Record& record = std::get<Record>(m_data);
    const auto found = std::ranges::find(record, name, &Record::value_type::first);
    if (found != record.end())
        found->second = std::move(value);
    else
        record.emplace_back(name, std::move(value));
}

std::string Value::ToString() const {
    switch (GetKind()) {
    case Kind::Null:
        return "";
    case Kind::Bool:
        return AsBool() ? "True" : "False";
    case Kind::Int:
    case Kind::Long:
        return std::to_string(AsLong());
    case Kind::Float:
        return NumberToText(AsFloat());
    case Kind::Double:
        return NumberToText(AsDouble());
    case Kind::String:
        return AsString();
    default:
        return std::string(KindName());
    }
}

bool Value::operator==(const Value& other) const {
    return m_data == other.m_data;
}

} // namespace Base
