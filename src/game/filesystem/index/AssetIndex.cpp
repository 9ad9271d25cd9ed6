/*
 * Keeps shared records of bundles and assets in two maps keyed by path. AddFile fills them from
 * manifest entries, and the two line parsers then link assets to bundles and bundles to each
 * other. The parsers only look bundles up and create none, so a bundle that is added later stays
 * unlinked. An unknown bundle name does not stop a line: what can be used is kept, and the result
 * reports the rest.
 */
#include "game/filesystem/index/AssetIndex.h"

#include "base/Log.h"
#include "base/text/Strings.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/manifest/FileVersion.h"

namespace Game {
namespace {

// A trailing line end and the like: no sign of damage.
bool IsBlank(const std::string& line) {
    return Trim(line).empty();
}

} // namespace

std::shared_ptr<AssetFileInfo> AssetIndex::FindAsset(const std::string& assetPath) const {
    const auto found = s_assetInfoMap.find(assetPath);
    return found == s_assetInfoMap.end() ? nullptr : found->second;
}

std::shared_ptr<BundleFileInfo> AssetIndex::FindBundle(const std::string& bundlePath) const {
    const auto found = s_bundleInfoMap.find(bundlePath);
    return found == s_bundleInfoMap.end() ? nullptr : found->second;
}

void AssetIndex::Clear() {
    // Records that depend on each other would keep each other alive.
    for (const auto& [path, bundle] : s_bundleInfoMap)
        bundle->dependencies.clear();
    s_bundleInfoMap.clear();
    s_assetInfoMap.clear();
}

// A second entry of the same name puts a new record in the map. Whoever holds the earlier record
// keeps it with its old values.
std::shared_ptr<AssetFileInfo> AssetIndex::AddFile(const FileVersion& version, std::string realPath) {
    std::shared_ptr<AssetFileInfo> info;
    if (FileHelper::IsBundleFile(version.extension()))
        info = s_bundleInfoMap[version.name] = std::make_shared<BundleFileInfo>();
    else
        info = s_assetInfoMap[version.name] = std::make_shared<AssetFileInfo>();
    *info = {.path = version.name, .realPath = std::move(realPath), .md5 = version.md5, .size = version.size};
    return info;
}

bool AssetIndex::ParseInBundleMapLine(const std::string& line) {
    const std::vector<std::string> fields = Split(line, '|');
    if (fields.size() != 2) {
        Log::Error("[Update] FileSystem->ParseInBundleMap Invalide line : " + line);
        return IsBlank(line);
    }
    // An asset of a script bundle is not indexed, and its line still counts as sound.
    if (ResourcePaths::IsScriptBundle(fields[1]))
        return true;
    AssetFileInfo info{.path = fields[0], .belongBundle = FindBundle(fields[1])};
    const bool known = info.belongBundle != nullptr;
    // An existing record is left alone, so an asset that AddFile indexed as a file of its own
    // keeps its realPath and gets no bundle here. When the bundle is unknown, the asset is still
    // added, with a null belongBundle.
    s_assetInfoMap.emplace(fields[0], std::make_shared<AssetFileInfo>(std::move(info)));
    return known;
}

bool AssetIndex::ParseBundleDependencyLine(const std::string& line) {
    const std::vector<std::string> fields = Split(line, '|');
    if (fields.size() < 2) {
        Log::Error("[Update] FileSystem->ParseBundleDenpendency Invalide line : " + line);
        return IsBlank(line);
    }
    const auto bundle = FindBundle(fields[0]);
    bool known = bundle != nullptr;
    for (const std::string& name : std::span(fields).subspan(1)) {
        auto dependency = FindBundle(name);
        known = known && dependency;
        // For "a|b|c" with only b unknown, a still gets c and the result is false. With a itself
        // unknown, nothing is linked.
        if (bundle && dependency)
            bundle->dependencies.push_back(std::move(dependency));
    }
    return known;
}

} // namespace Game
