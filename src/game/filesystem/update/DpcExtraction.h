#pragma once

#include "game/filesystem/manifest/VersionMap.h"

/// Keeps the game tables in the data folder true to their bundles. Everything here blocks, and is meant for a
/// worker.
namespace Game::DpcExtraction {

/// Unpacks each data-pool bundle of the map whose files are missing or altered. Throws IoError with a line
/// for each bundle that failed.
void EnsureDpcBundleReady(const VersionMap& newest);

/// What is on the disk after that: the map with each such bundle replaced by its files. Throws IoError.
VersionMap TryBuildRuntimeVersionMap(const VersionMap& newest);

} // namespace Game::DpcExtraction
