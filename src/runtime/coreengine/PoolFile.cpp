#include "runtime/coreengine/PoolFile.h"

#include "base/Error.h"

#include <Pool_generated.h>

namespace CoreEngine {
namespace {

/// As deep as a JSON source can be, plus its leaves. Readers recurse, and rely on this for their stack.
constexpr int kDeepestLevel = 257;

void Require(bool sound) {
    if (!sound)
        throw Base::FormatError("the file is damaged or is not a data pool");
}

const Schema::Pool& VerifiedPool(const std::string& bytes) {
    // The verifier asserts on its size limit instead of reporting it.
    Require(bytes.size() < FLATBUFFERS_MAX_BUFFER_SIZE);
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    Require(Schema::VerifyPoolBuffer(verifier));
    return *Schema::GetPool(bytes.data());
}

std::string_view View(const flatbuffers::String& text) {
    return {text.c_str(), text.size()};
}

} // namespace

PoolFile::PoolFile(std::string bytes) : m_bytes(std::move(bytes)) {
    const Schema::Pool& pool = VerifiedPool(m_bytes);
    m_nodes = reinterpret_cast<const Schema::Node*>(pool.nodes()->Data());
    m_text = View(*pool.text());
    for (const flatbuffers::String* name : *pool.names()) {
        m_nameIndexes.emplace(View(*name), m_names.size());
        m_names.push_back(View(*name));
    }
    VerifyTree(pool.nodes()->size());
}

// Children must be claimed in breadth-first order. That rules out cycles and shared branches, either of which
// would keep a reader walking for ever.
void PoolFile::VerifyTree(std::size_t nodeCount) const {
    Require(nodeCount > 0 && m_nodes[0].kind() == Schema::Kind::Record);
    std::size_t claimed = 1;
    std::size_t levelEnd = 1;
    int level = 1;
    for (std::size_t index = 0; index < claimed; ++index) {
        if (index == levelEnd) {
            levelEnd = claimed;
            Require(++level <= kDeepestLevel);
        }
        const Schema::Node& node = m_nodes[index];
        Require(node.kind() <= Schema::Kind::MAX && node.name() < m_names.size());
        if (node.kind() == Schema::Kind::Text) {
            Require(std::size_t{node.value()} + node.size() <= m_text.size());
        } else if (node.kind() == Schema::Kind::Record || node.kind() == Schema::Kind::Array) {
            Require(node.value() == claimed && node.size() <= nodeCount - claimed);
            claimed += node.size();
        }
    }
    Require(claimed == nodeCount);
}

} // namespace CoreEngine
