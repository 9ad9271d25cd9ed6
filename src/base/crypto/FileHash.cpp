#include "base/crypto/FileHash.h"

namespace Base {

FileHash::FileHash(HashKind kind, const std::filesystem::path& path)
    : m_file(path, FileStream::Mode::Read), m_hash(kind) {}

std::optional<std::string> FileHash::Advance(std::int64_t bytes) {
    char buffer[64 * 1024];
    while (bytes > 0) {
        const std::size_t count = m_file.Read(buffer);
        if (count == 0)
            return m_hash.FinishHex();
        m_hash.Add({buffer, count});
        bytes -= std::int64_t(count);
    }
    return std::nullopt;
}

} // namespace Base
