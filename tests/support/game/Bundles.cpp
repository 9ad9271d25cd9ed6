/*
 * Packs assets into bundle files on disk and enters them in the live index, so that loading works
 * as it would after an update. AddAsset() is the short way, deriving a bundle's path from its only
 * asset and passing both to AddBundle().
 */
#include "support/game/Bundles.h"

#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "engine/assets/Bundle.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileSystem.h"
#include "game/filesystem/manifest/FileVersion.h"

namespace Testing {

using namespace Game;

void AddBundle(const std::string& bundlePath, const std::vector<ZipEntry>& assets,
               const std::vector<std::string>& dependencies) {
    const std::string realPath = FileSystem::LOCAL_ROOT() + bundlePath;
    // The archive starts only after BUNDLE_OFFSET bytes, which are filled with zeros here.
    WriteFile(realPath, std::string(FileSystem::BUNDLE_OFFSET, '\0') + MakeZip(assets));

    AssetIndex& index = CFileSystem::GetVersioned().Index();
    index.AddFile({.name = bundlePath}, realPath);
    // Each line reads "asset|bundle"; the dependency lines below read "bundle|dependency".
    for (const ZipEntry& asset : assets)
        index.ParseInBundleMapLine(asset.name + '|' + bundlePath);
    for (const std::string& dependency : dependencies)
        index.ParseBundleDependencyLine(bundlePath + '|' + dependency);
}

std::string AddAsset(const std::string& assetPath, std::string bytes) {
    // "Assets/Lamp.prefab" becomes "bundles/Assets_Lamp.prefab.plinth3d".
    const std::string bundlePath = "bundles/" + ReplaceAll(assetPath, "/", "_") + ".plinth3d";
    AddBundle(bundlePath, {{assetPath, std::move(bytes)}});
    return bundlePath;
}

std::vector<std::string> OpenBundles() {
    std::vector<std::string> names;
    for (const Handle<Bundle>& bundle : Bundle::AllOpen())
        names.push_back(bundle->Name());
    // Sorting lets a test compare with a fixed list, whatever order the bundles were opened in.
    std::ranges::sort(names);
    return names;
}

} // namespace Testing
