#pragma once

#include <string>
#include <vector>

namespace Pack {

/// Throws FormatError, naming the file, for a kind that has to be JSON or XML and is not, and for a picture
/// that does not decode.
void CheckSyntax(const std::string& path, std::string_view bytes);

/// The paths that an asset's file may refer to: every quoted text in it, read as a whole path and as one
/// relative to the file. The caller keeps those that are assets, so the packer needs to know no format.
std::vector<std::string> PossibleReferences(const std::string& assetPath, std::string_view bytes);

} // namespace Pack
