#pragma once

#include "game/core/Prelude.h"

#include <string>

/// The places of the data folder where the update keeps its files. Whatever else stands at one of them (a
/// folder, a link, a file where a folder belongs) is in the update's way, and is removed rather than used: a
/// link is removed itself and never followed, so nothing outside the data folder is touched. Any thread.
/// Paths lie in the data folder, or an ArgumentError is thrown; failures of the disk are thrown.
namespace Game::LocalFiles {

/// Whether a plain file lies at the path, reached through plain folders from the data folder.
bool HoldsPlainFile(const std::string& path);

/// Makes room for a plain file at the path: what stands at the place of one of its folders and is no plain
/// folder is removed and the folders are created, and what stands at the path itself is removed unless it
/// is a plain file.
void ClearPlace(const std::string& path);

/// Removes whatever stands at the path, with all that it holds. Nothing when one of its folders is no plain
/// folder: then nothing can stand there.
void Remove(const std::string& path);

} // namespace Game::LocalFiles
