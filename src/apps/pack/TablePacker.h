#pragma once

#include <filesystem>
#include <string>

namespace Pack {

/// The .dpc bytes of a JSON source file. Throws IoError or FormatError, either naming the file.
std::string PackTables(const std::filesystem::path& source);

} // namespace Pack
