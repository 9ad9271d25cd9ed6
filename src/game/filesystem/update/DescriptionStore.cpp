/*
 * Loads the descriptions of the data folder, the package and the server into one object, and
 * writes the merged local one back. Both local manifests are parsed on tasks while the server's
 * build number is fetched, and the server's manifest is read only when that number is above zero.
 * Manifest lines from all three sources pass through ParseManifest, so a name that leaves its root
 * is gone before other code can join it to a path. Faults of the server, and a manifest in the
 * package that does not parse, become UpdateErrors with a phase, while an unreadable local
 * manifest becomes an empty optional.
 */
#include "game/filesystem/update/DescriptionStore.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/LocalFiles.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/update/UpdateError.h"

namespace Game::DescriptionStore {
namespace {

using Paths = ResourcePaths;

// Names are joined to the roots as they are, so a backslash must be harmless as a letter too.
bool StaysUnderRoot(const std::string& name) {
    // With the backslash as a separator, "x\y/../../z" ends at "z", inside the root. As a letter
    // it gives "x_y/../../z", which climbs out. Both readings have to pass.
    return PathUnderRoot("/", name) &&
           (name.find('\\') == name.npos || PathUnderRoot("/", ReplaceAll(name, "\\", "_")));
}

VersionMap ParseManifest(const std::vector<std::string>& lines) {
    VersionMap map = ParseFileVerInfo(lines);
    for (auto entry = map.begin(); entry != map.end();) {
        // The name is copied and the iterator moved on before the removal, so neither the loop nor
        // the log line depends on the entry that goes.
        if (const std::string name = entry++->first; !StaysUnderRoot(name)) {
            Log::Warning("[Update] Skip unsafe path: " + name);
            map.Remove(name);
        }
    }
    RemoveOriginalDpcIfBundleExists(map);
    return map;
}

// Turns a parse failure into an UpdateError that carries the caller's phase, so the same parser
// can tell a bad package from a bad server.
VersionMap ParseManifest(const std::vector<std::string>& lines, const std::string& phase) {
    try {
        return ParseManifest(lines);
    } catch (const FormatError& error) {
        throw UpdateError(phase, error.what());
    }
}

// Gives 0 both for a file that cannot be read and for text that is no number. Only the second is
// logged.
std::int64_t ReadBuildNo(const std::string& path, std::string_view whose) {
    const ReadTextResult read = FileHelper::ReadAllText(path);
    const auto number = TryParse<std::int64_t>(read.text);
    if (!number && read.error.empty())
        Log::Warning(Format("[Update] {0} build no parse failed: {1}", whose, read.text));
    return number.value_or(0);
}

// A manifest that does not parse is treated just like one that cannot be read, so local damage
// never stops the update here.
std::optional<VersionMap> TryReadManifest(const std::string& path) {
    const ReadLinesResult read = FileHelper::ReadAllLines(path);
    try {
        return read.error.empty() ? std::optional(ParseManifest(read.lines)) : std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

struct LocalManifest {
    std::optional<VersionMap> files;
    // True only when the V2 manifest was read and parsed. It is false for the legacy one and also
    // when there is none at all.
    bool isV2;
};

// V2 goes first because it lists the bundles themselves. WriteLocal removes it when there are no
// bundles, and then the legacy manifest is the one to be found.
LocalManifest BuildLocalVersionMap() {
    if (auto files = TryReadManifest(Paths::LOCAL_FILES_MD5_V2()))
        return {std::move(files), true};
    return {TryReadManifest(Paths::LOCAL_FILES_MD5()), false};
}

// The legacy manifest is tried only when V2 cannot be read. A V2 manifest that is there but
// malformed throws instead of falling back.
VersionMap BuildPackageVersionMap() {
    ReadLinesResult read = FileHelper::ReadAllLines(Paths::PACKAGE_FILES_MD5_V2());
    if (!read.error.empty())
        read = FileHelper::ReadAllLines(Paths::PACKAGE_FILES_MD5());
    return ParseManifest(read.lines, "parse_package_md5");
}

// The random parameter makes each address new, so that a cache on the way does not answer with an
// old copy.
std::string PastCaches(const std::string& url) {
    return url + FileHelper::GenerateRandomURLParam(12);
}

// Reports a failed download and a damaged archive in the same way, as an error in the result, so
// the caller needs one test before it falls back.
ReadLinesResult Unzip(ReadBytesResult archive) {
    if (!archive.error.empty())
        return {.error = archive.error};
    try {
        return {.lines = Split(TryReadManifestZip(std::move(archive.bytes)), '\n')};
    } catch (const FormatError& error) {
        return {.error = error.what()};
    }
}

// Tries the zipped V2, the raw V2 and the legacy manifest in turn, and stops at the first that can
// be read. Each attempt overwrites the whole result, so an error is left in it only when the last
// one failed too. Malformed lines cause no fallback: they come to light later, in ParseManifest.
Routine ReadRemoteFilesMd5(ReadLinesResult* result) {
    auto zipped = FileHelper::ReadAllBytesAsync(PastCaches(Paths::REMOTE_FILES_MD5_V2_ZIP()));
    ReadBytesResult archive = co_await zipped;
    auto reading = RunTask([archive = std::move(archive)]() mutable { return Unzip(std::move(archive)); });
    *result = co_await reading;
    if (result->error.empty())
        co_return;

    Log::Warning("[Update] Read zipped FilesMD5_V2 failed, fallback to raw V2 manifest: " + result->error);
    reading = FileHelper::ReadAllLinesAsync(PastCaches(Paths::REMOTE_FILES_MD5_V2()));
    *result = co_await reading;
    if (result->error.empty())
        co_return;

    Log::Warning("[Update] Read raw FilesMD5_V2 failed, fallback to legacy manifest: " + result->error);
    reading = FileHelper::ReadAllLinesAsync(PastCaches(Paths::REMOTE_FILES_MD5()));
    *result = co_await reading;
}

Routine ReadRemoteBuildNo(std::int64_t* buildNo) {
    auto reading = FileHelper::ReadAllTextAsync(PastCaches(Paths::REMOTE_BUILD_NO()));
    const ReadTextResult read = co_await reading;
    if (!read.error.empty())
        throw UpdateError("remote_no", read.error);
    const auto number = TryParse<std::int64_t>(read.text);
    if (!number)
        throw UpdateError("remote_no", "remote build no parse failed: " + read.text);
    *buildNo = *number;
}

Routine BuildRemoteVersionMap(VersionMap* files) {
    ReadLinesResult read;
    co_await ReadRemoteFilesMd5(&read);
    if (!read.error.empty())
        throw UpdateError("read_remote_md5", read.error);
    auto parsing =
        RunTask([lines = std::move(read.lines)] { return ParseManifest(lines, "parse_remote_md5"); });
    *files = co_await parsing;
}

void WriteInPlace(const std::string& path, std::string_view text) {
    LocalFiles::ClearPlace(path);
    WriteFile(path, text);
}

// A server may replace files without raising its number. They are fetched, so the local entries must follow.
bool ServerChangedWithinItsBuild(const Descriptions& all) {
    // With local 120, remote 120 and package 100 the entries are compared. With package 120 they
    // are not, nor when local and remote numbers differ.
    if (all.local.buildNo != all.remote.buildNo || all.remote.buildNo <= all.package.buildNo)
        return false;
    // Looks from the server's side only: an entry that is new or different counts, but a local one
    // that the server lacks does not.
    return std::ranges::any_of(all.remote.files, [&](const auto& entry) {
        const FileVersion* known = all.local.files.Find(entry.first);
        return !known || *known != entry.second;
    });
}

} // namespace

// The object behind the pointer must outlive the routine, which fills it piece by piece across
// frames.
Routine Read(Descriptions* descriptions) {
    Description& local = descriptions->local;
    Description& package = descriptions->package;
    Description& remote = descriptions->remote;
    local.buildNo = ReadBuildNo(Paths::LOCAL_BUILD_NO(), "local");
    co_await NextFrame();
    package.buildNo = ReadBuildNo(Paths::PACKAGE_BUILD_NO, "package");
    co_await NextFrame();

    auto readingLocal = RunTask(BuildLocalVersionMap);
    auto readingPackage = RunTask(BuildPackageVersionMap);
    // Without a server the remote number keeps its initial value. The package's manifest is
    // awaited before the server's is requested, so a damaged package ends the update without that
    // download.
    if (!Paths::IsServerSwitchedOff())
        co_await ReadRemoteBuildNo(&remote.buildNo);
    package.files = co_await readingPackage;
    if (remote.buildNo > 0)
        co_await BuildRemoteVersionMap(&remote.files);

    LocalManifest manifest = co_await readingLocal;
    // A repair leaves the number without its manifest. A high one would keep every other description out.
    if (manifest.files)
        local.files = std::move(*manifest.files);
    else
        local.buildNo = 0;
    // This has to follow the reset of the local number, which ServerChangedWithinItsBuild
    // compares. The flag is also set when a sound legacy manifest was used.
    descriptions->m_localFilesMd5ParseFailed = !manifest.isV2 || ServerChangedWithinItsBuild(*descriptions);
}

// V2 keeps the bundles as entries, and the legacy manifest lists their unpacked files. A leftover
// V2 must go when there is no bundle, or BuildLocalVersionMap would prefer it to the newer legacy
// one.
void WriteLocal(std::int64_t buildNo, const VersionMap& newest, const VersionMap& runtime) {
    if (ContainsDpcBundle(newest))
        WriteInPlace(Paths::LOCAL_FILES_MD5_V2(), ToManifest(newest));
    else
        LocalFiles::Remove(Paths::LOCAL_FILES_MD5_V2());
    WriteInPlace(Paths::LOCAL_FILES_MD5(), ToManifest(runtime));
    WriteInPlace(Paths::LOCAL_BUILD_NO(), std::to_string(buildNo));
}

} // namespace Game::DescriptionStore
