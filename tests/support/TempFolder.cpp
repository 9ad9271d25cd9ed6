/*
 * Makes a uniquely named folder in the system's temporary directory, writes files below it, and
 * deletes the whole tree at the end.
 */
#include "support/TempFolder.h"

#include "base/Error.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tidewake-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern holds the real name only after this call.
    if (!mkdtemp(pattern.data()))
        throw Base::IoError("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const auto path = m_path / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

} // namespace Testing
