#pragma once

#include "base/io/Zip.h"

#include <string>
#include <vector>

/// Gives AssetManager real bundles to load from, without an update. The engine must be started, as it is in
/// an EngineTest.
///
///     AddAsset("Assets/Lamp.prefab", R"({"name": "Lamp"})");
///     AssetManager::Instance()->LoadAsset<Template>("Assets/Lamp.prefab");
namespace Testing {

/// Writes a bundle such as "bundles/b_fish.plinth3d" into the data folder, and indexes it with its assets.
/// Its dependencies must have been added before.
void AddBundle(const std::string& bundlePath, const std::vector<Base::ZipEntry>& assets,
               const std::vector<std::string>& dependencies = {});

/// One asset in a bundle of its own, whose path is returned.
std::string AddAsset(const std::string& assetPath, std::string bytes);

/// The file names of the open bundles, sorted.
std::vector<std::string> OpenBundles();

} // namespace Testing
