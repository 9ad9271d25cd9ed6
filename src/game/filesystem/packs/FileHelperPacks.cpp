/*
 * Forwards the DLC_ calls of FileHelper to the ContentPacks of the versioned file system and keeps
 * no state of its own. Calls about a single pack look it up by name.
 */
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/FileSystem.h"

namespace Game {
namespace {

// Asks CFileSystem anew at each call, so no reference to the packs is held between calls.
ContentPacks& Packs() {
    return CFileSystem::GetVersioned().Packs();
}

} // namespace

bool FileHelper::DLC_IsDLCReady(const std::string& dlcName) {
    return Packs().IsDLCReady(dlcName);
}

void FileHelper::DLC_DownloadDLC(const std::string& dlcName) {
    Packs().DownloadDLC(dlcName);
}

bool FileHelper::DLC_MarkDLC(const std::string& dlcName) {
    return Packs().MarkDLC(dlcName);
}

std::shared_ptr<DLCFilesInfo> FileHelper::DLC_GetDLCInfo(const std::string& dlcName) {
    return Packs().GetDLCInfo(dlcName);
}

int FileHelper::DLC_GetDLCFileCount(const std::string& dlcName) {
    const auto pack = DLC_GetDLCInfo(dlcName);
    // An unknown name throws here, whereas DLC_IsInProgress answers false for it. Callers that are
    // unsure of the name should test DLC_GetDLCInfo for null first.
    if (!pack)
        throw NullError("there is no content pack named " + dlcName);
    return int(pack->dlcFiles.size());
}

bool FileHelper::DLC_IsInProgress(const std::string& dlcName) {
    const auto pack = DLC_GetDLCInfo(dlcName);
    return pack && pack->IsInProgress();
}

void FileHelper::DLC_SetDLCDownloadMaxSpeed(std::int64_t maxSpeed) {
    Packs().SetDLCDownloadMaxSpeed(maxSpeed);
}

std::int64_t FileHelper::DLC_GetDLCDownloadMaxSpeed() {
    return Packs().GetDLCDownloadMaxSpeed();
}

void FileHelper::DLC_SetCarrierDataNetworkPremitted(bool isPremitted) {
    Packs().SetCarrierDataNetworkPremitted(isPremitted);
}

bool FileHelper::DLC_GetCarrierDataNetworkPermitted() {
    return Packs().GetCarrierDataNetworkPermitted();
}

} // namespace Game
