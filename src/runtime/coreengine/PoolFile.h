#pragma once

#include "runtime/coreengine/Variable.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace CoreEngine {

/// The bytes of a .dpc file, verified once and then read in place through Variable.
class PoolFile {
public:
    /// Throws FormatError unless the bytes hold one tree whose every reference stays inside them.
    explicit PoolFile(std::string bytes);
    PoolFile(const PoolFile&) = delete;
    PoolFile& operator=(const PoolFile&) = delete;

    /// The record whose members are the tables.
    Variable Root() const { return {*this, *m_nodes}; }

    /// Every name that Variable::Name can give.
    std::span<const std::string_view> Names() const { return m_names; }

private:
    friend class Variable;

    void VerifyTree(std::size_t nodeCount) const;

    std::string m_bytes;
    const Schema::Node* m_nodes;
    std::string_view m_text;
    std::vector<std::string_view> m_names;
    std::unordered_map<std::string_view, std::uint32_t> m_nameIndexes;
};

} // namespace CoreEngine
