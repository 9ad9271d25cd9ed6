#pragma once

#include "game/core/Prelude.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// The names around the two bundles in which the game tables travel, and from which the update unpacks them
/// into the data folder. Paths are relative to that folder and compared exactly.
namespace Game::DpcBundleUtility {

inline constexpr char DPC_BUNDLE_NAME[] = "dpc.plinth3d";
inline constexpr char DPC_LANGUAGE_BUNDLE_NAME[] = "dpc_language.plinth3d";
inline constexpr char DPC_ASSET_ROOT[] = "assets/__dpcbundle/";
inline constexpr std::int64_t MAX_DPC_FILE_SIZE = 512 << 20;

std::span<const std::string> GetDpcBundleNames();
/// The files that a bundle may hold; none for any other name.
std::span<const std::string> GetDpcFiles(std::string_view bundleName = DPC_BUNDLE_NAME);

bool IsDpcBundle(std::string_view relativePath);
bool IsDpcFile(std::string_view relativePath);
/// For a bundle, itself; for one of its files, that bundle.
std::optional<std::string> GetDpcBundleName(std::string_view relativePath);

/// The file that proves a bundle's extraction.
std::optional<std::string> GetDpcBundleMarker(std::string_view bundleName);
/// A file's name inside its bundle.
std::optional<std::string> GetDpcAssetPath(std::string_view relativePath);

} // namespace Game::DpcBundleUtility
