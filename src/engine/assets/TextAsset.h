#pragma once

#include "base/text/Unicode.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// The contents of a file of any kind.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string bytes) : m_bytes(std::make_shared<const std::string>(std::move(bytes))) {}

    const std::string& Bytes() const { return *m_bytes; }
    /// The same bytes, for a reader that must keep them after the asset is gone. They never change.
    std::shared_ptr<const std::string> SharedBytes() const { return m_bytes; }
    /// The bytes without a byte-order mark.
    std::string Text() const { return std::string(WithoutByteOrderMark(*m_bytes)); }

private:
    std::shared_ptr<const std::string> m_bytes;
};

} // namespace Engine
