/*
 * Reads and writes manifests and keeps a map from listing a data-pool bundle beside its unpacked
 * files. Text or an archive is turned into lines and entries, with failures reported as
 * FormatError. The VerMap functions then look entries up and replace them across both forms, and
 * changes that should respect this go through VerMapSetNewest rather than straight into the map.
 */
#include "game/filesystem/manifest/VersionMap.h"

#include "base/io/Zip.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/manifest/DpcBundleUtility.h"

namespace Game {
namespace {

using namespace DpcBundleUtility;

constexpr std::uint64_t MAX_MANIFEST_SIZE = 16 << 20;

void RemoveFilesOf(const std::string& bundleName, VersionMap& map) {
    for (const std::string& file : GetDpcFiles(bundleName))
        map.Remove(file);
}

} // namespace

VersionMap ParseFileVerInfo(std::span<const std::string> lines) {
    try {
        VersionMap map;
        for (const std::string& line : lines) {
            if (Trim(line).empty())
                continue;
            const FileVersion version = FileVersion::Parse(line);
            // Add refuses a name that is already there. The error thrown here is caught below,
            // like those of FileVersion::Parse, and gets the same prefix.
            if (!map.Add(version.name, version))
                throw FormatError("Duplicate FilesMD5 name: " + version.name);
        }
        return map;
    } catch (const FormatError& error) {
        throw FormatError(Format("Parse FilesMD5 failed: {0}", error.what()));
    }
}

std::string ToManifest(const VersionMap& map) {
    std::string text;
    for (const auto& [name, version] : map)
        text.append(version.ToString()).push_back('\n');
    return text;
}

std::string TryReadManifestZip(std::string zipBytes) {
    if (zipBytes.empty())
        throw FormatError("Manifest zip bytes are empty.");
    try {
        const ZipReader archive(ResourcePaths::FILES_MD5_V2_ZIP, std::move(zipBytes));
        const std::string entry = ResourcePaths::FILES_MD5_V2;
        if (archive.Names() != std::vector{entry})
            throw FormatError("Invalid FilesMD5_V2.txt.zip: expected one FilesMD5_V2.txt entry.");
        // The size is checked before the entry is read, so one above 16777216 bytes is never
        // unpacked into memory.
        if (const std::uint64_t size = archive.Size(entry); size > MAX_MANIFEST_SIZE)
            throw FormatError("Manifest zip entry is too large: " + std::to_string(size));
        return FileHelper::DecodeText(archive.Read(entry));
    } catch (const IoError& error) {
        // A damaged archive is reported as FormatError, so callers have one error type to handle
        // for a bad manifest.
        throw FormatError(Format("Read manifest zip failed: {0}", error.what()));
    }
}

bool VerMapContains(const VersionMap& map, const std::string& path) {
    const auto isListed = [&](const std::string& file) { return map.Contains(file); };
    // A bundle also counts as contained when all of its files are listed; one missing file is
    // enough to fail. VerMapTryGet has no single entry to return in that case and gives nullptr.
    // The IsDpcBundle test matters because all_of over an empty list would be true for any
    // ordinary path.
    return VerMapTryGet(map, path) || (IsDpcBundle(path) && std::ranges::all_of(GetDpcFiles(path), isListed));
}

const FileVersion* VerMapTryGet(const VersionMap& map, const std::string& path) {
    if (const FileVersion* version = map.Find(path))
        return version;
    const auto bundle = GetDpcBundleName(path);
    return bundle ? map.Find(*bundle) : nullptr;
}

void VerMapSetNewest(VersionMap& map, const FileVersion& version) {
    // Setting "elementdata.dpc" removes the entry of "dpc.plinth3d", and setting that bundle
    // removes both of its files. An ordinary name has no files in the lists, so nothing is removed
    // for it.
    if (IsDpcFile(version.name))
        map.Remove(*GetDpcBundleName(version.name));
    else
        RemoveFilesOf(version.name, map);
    map[version.name] = version;
}

bool ContainsDpcBundle(const VersionMap& map) {
    return map.Contains(DPC_BUNDLE_NAME) || map.Contains(DPC_LANGUAGE_BUNDLE_NAME);
}

void RemoveOriginalDpcIfBundleExists(VersionMap& map) {
    // Walking the fixed names and not the map lets entries be removed without disturbing the loop.
    for (const std::string& bundle : GetDpcBundleNames()) {
        if (map.Contains(bundle))
            RemoveFilesOf(bundle, map);
    }
}

} // namespace Game
