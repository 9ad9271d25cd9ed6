/*
 * Runs the resource update in two steps and answers lookups from the index. PreUpdate keeps a
 * prepared update in m_update, DoUpdate applies and drops it, and the download figures are read
 * from its plan in between. A failure inside either step reaches the error callback as a phase and
 * a message.
 */
#include "game/filesystem/FileSystem.h"

#include "base/Log.h"
#include "game/filesystem/DamagedFiles.h"
#include "game/filesystem/update/ResourceUpdate.h"

namespace Game {
namespace {

/// Runs a part of the update, and leaves its failure in place of throwing it.
Routine Attempt(Routine part, const ResourceUpdate* update, std::optional<UpdateError>* failure) {
    try {
        co_await part;
    } catch (const UpdateError& error) {
        *failure = error;
    } catch (const std::exception& error) {
        // Such an exception carries no phase, so the one that the update gives at this moment is
        // used.
        failure->emplace(update->Phase(), error.what());
    }
}

} // namespace

FileSystem::FileSystem() {
    DamagedFiles::Listen();
}

FileSystem::~FileSystem() {
    DamagedFiles::Stop();
}

Routine FileSystem::PreUpdate(UpdateErrorCallback errorCallback) {
    // Dropped first, so that a failed preparation leaves no earlier update for DoUpdate to apply.
    m_update.reset();
    const auto update = std::make_shared<ResourceUpdate>(*this);
    std::optional<UpdateError> failure;
    co_await Attempt(update->Prepare(), update.get(), &failure);
    if (!failure)
        m_update = update;
    else if (errorCallback)
        errorCallback(failure->phase, failure->what());
}

Routine FileSystem::DoUpdate(UpdateProgressCallback progressCallback, UpdateErrorCallback errorCallback) {
    // This copy keeps the update alive while it runs, even if a new PreUpdate resets the member.
    const auto update = m_update;
    if (!update)
        throw StateError("the resource update is not prepared");
    std::optional<UpdateError> failure;
    co_await Attempt(update->Apply(progressCallback), update.get(), &failure);
    // Dropped after success and failure alike, so each DoUpdate needs a PreUpdate of its own.
    m_update.reset();
    if (failure)
        errorCallback(failure->phase, failure->what());
}

// Zero means either nothing to fetch or no prepared update.
int FileSystem::GetNeedDownloadFileCount() const {
    return m_update ? m_update->Plan().NeedDownloadFileCount() : 0;
}

std::int64_t FileSystem::GetNeedDownloadBytes() const {
    return m_update ? m_update->Plan().NeedDownloadBytes() : 0;
}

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

// An unknown bundle and one without dependencies both give an empty list; the log tells them
// apart.
BundleFileInfo::List FileSystem::GetBundleDependencies(const std::string& bundlePath) const {
    if (const auto bundle = m_index.FindBundle(bundlePath))
        return bundle->dependencies;
    Log::Error("FileSystem->GetBundleDependencies Can't find the BundleInfo with : " + bundlePath);
    return {};
}

} // namespace Game
