#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Base {

/// An open ZIP archive. Errors are IoErrors that name the archive. Any thread.
class ZipReader {
public:
    /// The archive starts `offset` bytes into the file.
    explicit ZipReader(const std::filesystem::path& file, std::uint64_t offset = 0);
    /// An archive in memory; `name` stands for it in errors.
    ZipReader(std::string name, std::string bytes);
    ~ZipReader();

    /// The files in the archive's order, without its folders.
    const std::vector<std::string>& Names() const;

    /// The unpacked length that an entry claims.
    std::uint64_t Size(const std::string& name) const;

    /// Checks the entry's checksum. One that claims more than 1 GiB counts as damaged.
    std::string Read(const std::string& name) const;

private:
    struct Archive;
    std::unique_ptr<Archive> m_archive;
};

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// The bytes of an archive of these entries. They depend on nothing else, not even on the time.
std::string MakeZip(const std::vector<ZipEntry>& entries);

} // namespace Base
