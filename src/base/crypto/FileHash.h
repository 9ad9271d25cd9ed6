#pragma once

#include "base/crypto/Hash.h"
#include "base/io/FileStream.h"

#include <optional>

namespace Base {

/// A file's digest, computed a slice at a time so that a large file neither holds up a frame nor delays a
/// worker that is told to stop. Throws IoError with the path and the reason.
class FileHash {
public:
    FileHash(HashKind kind, const std::filesystem::path& path);

    /// Reads about this many more bytes. Gives the digest, in lower-case hexadecimal digits, once the end of
    /// the file is reached.
    std::optional<std::string> Advance(std::int64_t bytes);

private:
    FileStream m_file;
    Hash m_hash;
};

} // namespace Base
