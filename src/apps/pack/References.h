#pragma once

#include <string>
#include <vector>

namespace Pack {

/// The paths that an asset's file may refer to: every quoted text in it, read as a whole path and as one
/// relative to the file. The caller keeps those that are assets, so the packer needs to know no format.
/// Throws FormatError for a kind of file that has to be JSON and is not.
std::vector<std::string> PossibleReferences(const std::string& assetPath, std::string_view bytes);

} // namespace Pack
