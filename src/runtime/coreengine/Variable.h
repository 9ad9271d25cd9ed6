#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CoreEngine {

class PoolFile;
namespace Schema {
struct Node;
}

/// A view of one value in a pool file, good for as long as the file. A default one is absent, and reads as
/// empty; so does whatever is asked of the wrong kind, or out of range.
class Variable {
public:
    enum class Kind { Absent, Integer, Float, Text, Record, Array };

    Variable() = default;
    Variable(const PoolFile& file, const Schema::Node& node) : m_file(&file), m_node(&node) {}

    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const Variable&) const = default;

    const PoolFile* File() const { return m_file; }
    Kind GetKind() const;
    /// Empty for an element of an array.
    std::string_view Name() const;

    /// The members of a record or the elements of an array, in the order of the source.
    std::int32_t ChildCount() const;
    Variable Child(std::int32_t index) const;
    Variable Member(std::string_view name) const;

    /// Numbers and texts convert among each other. A fraction is cut off.
    std::optional<std::int32_t> ToInteger() const;
    std::optional<float> ToFloat() const;
    std::string ToText() const;

private:
    std::string_view StoredText() const;

    const PoolFile* m_file = nullptr;
    const Schema::Node* m_node = nullptr;
};

} // namespace CoreEngine
