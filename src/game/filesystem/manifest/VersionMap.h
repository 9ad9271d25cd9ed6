#pragma once

#include "base/OrderedMap.h"
#include "game/filesystem/manifest/FileVersion.h"

#include <span>

namespace Game {

/// A manifest's entries by name. A data-pool bundle and its unpacked files are two forms of the same content,
/// and the functions below let one stand for the other.
using VersionMap = OrderedMap<std::string, FileVersion>;

/// Blank lines are skipped. Any other that is no entry, and a repeated name, throw FormatError.
VersionMap ParseFileVerInfo(std::span<const std::string> lines);
std::string ToManifest(const VersionMap& map);

/// The manifest in the archive that a server offers in place of the plain file. Throws FormatError.
std::string TryReadManifestZip(std::string zipBytes);

bool VerMapContains(const VersionMap& map, const std::string& path);
/// An unpacked file also finds its bundle's entry. nullptr when there is none.
const FileVersion* VerMapTryGet(const VersionMap& map, const std::string& path);
/// Replaces the entry, and the other form of its content.
void VerMapSetNewest(VersionMap& map, const FileVersion& version);

bool ContainsDpcBundle(const VersionMap& map);
/// Where a map has both forms, the bundle wins.
void RemoveOriginalDpcIfBundleExists(VersionMap& map);

} // namespace Game
