/*
 * Reads values out of a pool file in place. A Variable points to the file and to one of its nodes;
 * moving to a child makes another such pair, and the conversions interpret the node's value and
 * size by its kind. Indexes and offsets found in nodes are used unchecked here, because PoolFile's
 * constructor has verified them.
 */
#include "runtime/coreengine/Variable.h"

#include "base/Numeric.h"
#include "base/text/NumberText.h"
#include "runtime/coreengine/PoolFile.h"

#include <Pool_generated.h>

#include <bit>

namespace CoreEngine {

Variable::Kind Variable::GetKind() const {
    if (!m_node)
        return Kind::Absent;
    switch (m_node->kind()) {
    case Schema::Kind::Integer:
        return Kind::Integer;
    case Schema::Kind::Float:
        return Kind::Float;
    case Schema::Kind::Text:
        return Kind::Text;
    case Schema::Kind::Record:
        return Kind::Record;
    case Schema::Kind::Array:
        return Kind::Array;
    }
    return Kind::Absent;
}

std::string_view Variable::Name() const {
    return m_node ? m_file->m_names[m_node->name()] : "";
}

std::int32_t Variable::ChildCount() const {
    const Kind kind = GetKind();
    return kind == Kind::Record || kind == Kind::Array ? static_cast<std::int32_t>(m_node->size()) : 0;
}

Variable Variable::Child(std::int32_t index) const {
    // ChildCount is 0 for an absent value and for numbers and texts, so this test also guards the
    // use of m_node below.
    if (index < 0 || index >= ChildCount())
        return {};
    // Children lie side by side: with a first child at 5, index 2 is node 7.
    return {*m_file, m_file->m_nodes[m_node->value() + index]};
}

Variable Variable::Member(std::string_view name) const {
    if (GetKind() != Kind::Record)
        return {};
    // A name that the file does not hold is settled without a scan, and the scan compares indexes
    // instead of texts.
    const auto known = m_file->m_nameIndexes.find(name);
    if (known == m_file->m_nameIndexes.end())
        return {};
    for (const Schema::Node& member : std::span(m_file->m_nodes + m_node->value(), m_node->size())) {
        if (member.name() == known->second)
            return {*m_file, member};
    }
    return {};
}

std::optional<std::int32_t> Variable::ToInteger() const {
    switch (GetKind()) {
    case Kind::Integer:
        return static_cast<std::int32_t>(m_node->value());
    case Kind::Float:
        return Base::Truncate(*ToFloat());
    case Kind::Text:
        return Base::TryParse<std::int32_t>(StoredText());
    default:
        return std::nullopt;
    }
}

std::optional<float> Variable::ToFloat() const {
    switch (GetKind()) {
    case Kind::Integer:
        // Integers past 24 bits may round: 16777217 becomes 16777216.
        return static_cast<float>(*ToInteger());
    case Kind::Float:
        return std::bit_cast<float>(m_node->value());
    case Kind::Text:
        return Base::TryParse<float>(StoredText());
    default:
        return std::nullopt;
    }
}

std::string Variable::ToText() const {
    switch (GetKind()) {
    case Kind::Integer:
        return std::to_string(*ToInteger());
    case Kind::Float:
        return Base::NumberToText(*ToFloat());
    case Kind::Text:
        return std::string(StoredText());
    default:
        return {};
    }
}

// Call for a text only, as other kinds keep no offset in the node's value. The view is not
// NUL-terminated, since the next text may follow directly.
std::string_view Variable::StoredText() const {
    return m_file->m_text.substr(m_node->value(), m_node->size());
}

} // namespace CoreEngine
