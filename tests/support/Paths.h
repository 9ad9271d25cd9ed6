#pragma once

#include <filesystem>
#include <string>

namespace Testing {

/// A path inside the checkout, such as "sample/servers".
std::filesystem::path SourcePath(std::string_view relative);

/// A path inside this build's folder, such as "bin/tidewake".
std::filesystem::path BuildPath(std::string_view relative);

/// The interpreter that has Debian's Python modules.
std::string Python();

} // namespace Testing
