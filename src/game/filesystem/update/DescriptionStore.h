#pragma once

#include "engine/scene/routines/Routine.h"
#include "game/filesystem/manifest/Descriptions.h"

/// Where the descriptions come from, and where the new local one goes.
namespace Game::DescriptionStore {

/// Reads all three side by side. Entries whose names leave their folder are logged and dropped. Throws
/// UpdateError for the server's and for a damaged one in the package; the local one is only ever missing.
Routine Read(Descriptions* descriptions);

/// `runtime` is `newest` with the data-pool bundles replaced by their files. The build number goes last, so
/// that after an interruption the next start merges again. Any thread.
void WriteLocal(std::int64_t buildNo, const VersionMap& newest, const VersionMap& runtime);

} // namespace Game::DescriptionStore
