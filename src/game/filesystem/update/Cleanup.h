#pragma once

#include "game/core/Prelude.h"

#include <span>
#include <string>

/// The update's two removals from the data folder. Both block, and are meant for a worker.
namespace Game::Cleanup {

/// Carries out a pending repair: the manifests, the tables and the bundles go. The request goes last, so an
/// interrupted repair is done again. Throws for the disk.
void ForceClearIfAsked();

/// Deletes the files with their MD5 caches. What cannot be deleted is only logged.
void DeleteObsoleteLocalFiles(std::span<const std::string> names);

} // namespace Game::Cleanup
