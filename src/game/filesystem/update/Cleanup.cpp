/*
 * Deletes downloaded resources from the local root, either wholesale when a request file exists or
 * by a list of names.
 */
#include "game/filesystem/update/Cleanup.h"

#include "base/Log.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/Md5Cache.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/manifest/DpcBundleUtility.h"
#include "game/filesystem/update/DpcMarker.h"

namespace Game::Cleanup {

void ForceClearIfAsked() {
    if (!FileHelper::FileExists(ResourcePaths::LOCAL_FORCE_CLEAR()))
        return;
    // Names are appended without a separator, so the root has to end with one.
    const std::string root = ResourcePaths::LOCAL_ROOT();
    for (const char* name : {"aquamapinfo.dpc", "elementdata.dpc", "elementdata_split.dpc",
                             ResourcePaths::FILES_MD5, ResourcePaths::FILES_MD5_V2, "bundles", "LanguageDPC"})
        std::filesystem::remove_all(root + name);
    // Each bundle's marker is deleted along with it, so none is left describing a removed file.
    for (const std::string& bundle : DpcBundleUtility::GetDpcBundleNames()) {
        std::filesystem::remove(root + bundle);
        DpcMarker::DeleteDpcBundleMarker(bundle);
    }
    // Removed last: if an earlier deletion throws, the request remains and the next call clears
    // again.
    std::filesystem::remove(ResourcePaths::LOCAL_FORCE_CLEAR());
}

void DeleteObsoleteLocalFiles(std::span<const std::string> names) {
    std::string warnings;
    for (const std::string& name : names) {
        const std::string file = ResourcePaths::LOCAL_ROOT() + name;
        // The cached checksum goes with its file. Errors are collected per path, so one failure
        // does not stop the rest, and a path that does not exist is no failure.
        for (const std::string& path : {file, Md5Cache::PathFor(file)}) {
            std::error_code failure;
            std::filesystem::remove(path, failure);
            if (failure)
                warnings += "\n" + path + ": " + failure.message();
        }
    }
    if (!warnings.empty())
        Log::Warning("[Update] Delete obsolete hot-update files failed:" + warnings);
}

} // namespace Game::Cleanup
