#pragma once

#include "apps/pack/FileBytes.h"

#include <filesystem>

namespace Pack {

/// Writes the folders "package" and "server". Files that are right already are left alone, and of the others
/// only those that an earlier packing wrote are removed.
void WriteOutputFolder(const std::filesystem::path& output, const FileBytes& package,
                       const FileBytes& server);

} // namespace Pack
