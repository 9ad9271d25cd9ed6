#include "game/filesystem/FileSystem.h"

#include "base/Log.h"

namespace Game {

bool FileSystem::BundleExists(const std::string& bundlePath) const {
    return m_index.FindBundle(bundlePath) != nullptr;
}

bool FileSystem::AssetExists(const std::string& assetPath) const {
    return m_index.FindAsset(assetPath) != nullptr;
}

std::shared_ptr<AssetFileInfo> FileSystem::TryGetAssetFileInfo(const std::string& assetPath) const {
    return m_index.FindAsset(assetPath);
}

std::shared_ptr<BundleFileInfo> FileSystem::TryGetBundleFileInfo(const std::string& bundlePath) const {
    return m_index.FindBundle(bundlePath);
}

BundleFileInfo::List FileSystem::GetBundleDependencies(const std::string& bundlePath) const {
    if (const auto bundle = m_index.FindBundle(bundlePath))
        return bundle->dependencies;
    Log::Error("FileSystem->GetBundleDependencies Can't find the BundleInfo with : " + bundlePath);
    return {};
}

} // namespace Game
