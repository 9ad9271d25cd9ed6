/*
 * Unpacks data-pool bundles, which are zip archives, into table files in the data folder, and
 * derives the map that lists those files. A bundle is first unpacked completely into temporary
 * files, which are then renamed into place, with the marker written at the end. That marker is
 * what the two public functions share: EnsureDpcBundleReady checks or writes it, and
 * TryBuildRuntimeVersionMap takes the files' digests and sizes from it without looking at the
 * files. The second must therefore run after the first has succeeded.
 */
#include "game/filesystem/update/DpcExtraction.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/io/Zip.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/LocalFiles.h"
#include "game/filesystem/Md5Cache.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/manifest/DpcBundleUtility.h"
#include "game/filesystem/update/DpcMarker.h"

namespace Game::DpcExtraction {
namespace {

using namespace DpcBundleUtility;

/// A table file that a bundle holds, and the archive's spelling of it.
struct PackedFile {
    std::string name;
    std::string entry;
};

std::string LocalPath(const std::string& name) {
    return ResourcePaths::LOCAL_ROOT() + name;
}

std::string TemporaryPath(const std::string& name) {
    return LocalPath(name) + ".decompressing";
}

/// Runs a step, and puts `context` in front of the message of its failure.
template <class Step>
auto Explained(const std::string& context, Step step) {
    // Whatever standard exception the step throws leaves as an IoError, the one type that
    // EnsureDpcBundleReady collects per bundle. Another type would end its loop.
    try {
        return step();
    } catch (const std::exception& error) {
        throw IoError(context + error.what());
    }
}

// The caches are rewritten, not believed: that is how the next planning learns of a damaged bundle.
bool HasDigest(const std::string& name, const std::string& md5) {
    return EqualsIgnoreCase(FileHelper::CalcFileMd5(LocalPath(name), true, true), md5);
}

// A marker counts only for the bundle version that it names. After a bundle has been replaced the
// old marker no longer matches, and that leads to a new extraction.
std::optional<DpcMarker> MarkerOf(const FileVersion& bundle) {
    const auto marker = DpcMarker::TryReadDpcBundleMarker(bundle.name);
    return marker && EqualsIgnoreCase(marker->bundleMd5, bundle.md5) ? marker : std::nullopt;
}

bool IsDpcBundleReady(const FileVersion& bundle) {
    // The length is compared before the digest, so a missing or cut-off file is found without
    // hashing it.
    const auto isIntact = [](const FileVersion& file) {
        const std::string path = LocalPath(file.name);
        return LocalFiles::HoldsPlainFile(path) && FileHelper::FileLength(path) == file.size &&
               HasDigest(file.name, file.md5);
    };
    // A failure during the check means "not ready" and so costs an extraction, not the update.
    try {
        if (!HasDigest(bundle.name, bundle.md5))
            return false;
        const auto marker = MarkerOf(bundle);
        return marker && std::ranges::all_of(marker->files, isIntact);
    } catch (const std::exception& error) {
        Log::Warning(Format("[Update] Validate DPC bundle extraction failed: {0}", error.what()));
        return false;
    }
}

// Entries are keyed in lower case, and each one that matches a known file is taken out of the map,
// so what remains is unknown. A bundle may hold fewer files than its list: with two of three
// present, two are returned. None at all, or one stranger, refuses the whole archive. Of two
// entries that differ only in case, the first is kept.
std::vector<PackedFile> ValidateDpcBundleAssets(const ZipReader& archive, const std::string& bundleName) {
    std::map<std::string, std::string> entries;
    for (const std::string& entry : archive.Names())
        entries.emplace(ToLower(entry), entry);
    std::vector<PackedFile> files;
    for (const std::string& name : GetDpcFiles(bundleName)) {
        if (auto entry = entries.extract(*GetDpcAssetPath(name)))
            files.push_back({name, entry.mapped()});
    }
    if (files.empty())
        throw IoError("DPC bundle contains no known DPC assets.");
    if (!entries.empty())
        throw IoError("DPC bundle contains an unknown asset: " + entries.begin()->first);
    return files;
}

FileVersion Unpack(const ZipReader& archive, const PackedFile& file) {
    const std::string asset = ToLower(file.entry);
    // The size is checked before reading, so an oversized entry is never loaded into memory.
    // ParseFileLine has the same limit, and a marker with a larger file could not be read back.
    if (archive.Size(file.entry) > MAX_DPC_FILE_SIZE)
        throw IoError("DPC TextAsset is invalid or too large: " + asset);
    const std::string bytes =
        Explained("Load DPC asset failed: " + asset + " -> ", [&] { return archive.Read(file.entry); });
    const std::string path = TemporaryPath(file.name);
    Explained("Write DPC temp file failed: " + path + " -> ", [&] {
        LocalFiles::ClearPlace(path);
        WriteFile(path, bytes);
    });
    // The digest comes from the file on the disk, not from the bytes in memory, so it describes
    // what the rename will put in place.
    const std::string md5 = Explained("Calculate DPC temp file MD5 failed: " + path + " -> ",
                                      [&] { return FileHelper::CalcFileMd5(path); });
    return {file.name, md5, std::ssize(bytes)};
}

// There is no marker while the files change, so an interruption leads to another extraction.
void Commit(const std::string& bundleName, const DpcMarker& marker) {
    DpcMarker::DeleteDpcBundleMarker(bundleName);
    for (const FileVersion& file : marker.files) {
        const std::string path = LocalPath(file.name);
        LocalFiles::ClearPlace(path);
        LocalFiles::ClearPlace(Md5Cache::PathFor(path));
        // The old digest cache goes before the rename and the new one comes after it, so an
        // interruption between them leaves a file without a cache, not with a wrong one.
        FileHelper::RawDeleteFileMd5Cache(path);
        std::filesystem::rename(TemporaryPath(file.name), path);
        FileHelper::RawWriteFileMd5Cache(path, file.md5);
    }
    marker.WriteDpcBundleMarker(bundleName);
}

// Goes through the whole list, since a failure can come after any number of files. It runs while
// an exception may be passing, so errors are swallowed. After a commit the temporary files have
// been renamed and there is nothing to remove.
void CleanupDpcTempFiles(const std::string& bundleName) {
    std::error_code ignored;
    for (const std::string& name : GetDpcFiles(bundleName))
        std::filesystem::remove(TemporaryPath(name), ignored);
}

void ExtractDpcBundle(const FileVersion& bundle) {
    const ScopeExit cleanup([&] { CleanupDpcTempFiles(bundle.name); });
    const std::filesystem::path path = LocalPath(bundle.name);
    const auto archive = Explained("Load DPC bundle failed: " + path.string() + " -> ",
                                   [&] { return std::make_unique<ZipReader>(path); });
    DpcMarker marker{.bundleMd5 = bundle.md5};
    // All files are unpacked before Commit starts. If one of them fails, the earlier tables and
    // their marker are still untouched.
    for (const PackedFile& file : ValidateDpcBundleAssets(*archive, bundle.name))
        marker.files.push_back(Unpack(*archive, file));
    Explained("Commit DPC bundle extraction failed: ", [&] { Commit(bundle.name, marker); });
}

} // namespace

// A failed bundle does not keep the following ones from being tried. Names that the map lacks are
// skipped.
void EnsureDpcBundleReady(const VersionMap& newest) {
    std::vector<std::string> errors;
    for (const std::string& name : GetDpcBundleNames()) {
        const FileVersion* bundle = newest.Find(name);
        try {
            if (bundle && !IsDpcBundleReady(*bundle))
                ExtractDpcBundle(*bundle);
        } catch (const IoError& error) {
            errors.emplace_back(error.what());
        }
    }
    if (!errors.empty())
        throw IoError(Join(errors, "\n"));
}

VersionMap TryBuildRuntimeVersionMap(const VersionMap& newest) {
    VersionMap runtime;
    for (const auto& [name, version] : newest) {
        if (!IsDpcBundle(name)) {
            runtime.Add(name, version);
            continue;
        }
        const auto marker = MarkerOf(version);
        if (!marker)
            throw IoError(Format("DPC extraction marker is missing or does not match {0}.", name));
        // The marker has no field for the content pack, so the files inherit it from their bundle.
        // A map of ten entries, one of them a bundle with three files of new names, becomes a map
        // of twelve.
        for (const FileVersion& file : marker->files)
            runtime.Add(file.name, {file.name, file.md5, file.size, version.belongDLC});
    }
    return runtime;
}

} // namespace Game::DpcExtraction
