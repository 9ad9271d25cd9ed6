#pragma once

#include "game/filesystem/manifest/VersionMap.h"

namespace Game {

/// The file that says which data-pool bundle the unpacked tables in the data folder came from. Any thread.
///
/// Its first line is "2|bundle's MD5|count", and each of the `count` others "path|MD5|size". The older
/// "1|MD5" stands for all the files that the bundle can hold.
struct DpcMarker {
    /// Nothing when the bundle's marker is missing or malformed.
    static std::optional<DpcMarker> TryReadDpcBundleMarker(const std::string& bundleName);
    static void DeleteDpcBundleMarker(const std::string& bundleName);
    void WriteDpcBundleMarker(const std::string& bundleName) const;

    /// Digests here are compared without regard to case.
    std::string bundleMd5;
    /// In the order of the bundle's list.
    std::vector<FileVersion> files;
};

} // namespace Game
