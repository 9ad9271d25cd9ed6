#include "game/filesystem/update/UpdatePlanner.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/LocalFiles.h"
#include "game/filesystem/Md5Cache.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/download/HttpDownLoad.h"
#include "game/filesystem/manifest/DpcBundleUtility.h"
#include "game/filesystem/packs/ContentPacks.h"
#include "game/filesystem/update/FileTasks.h"

namespace Game {
namespace {

using namespace DpcBundleUtility;
using Paths = ResourcePaths;

// A file comes into its place through the downloads' folder, which must be a folder too; a partial download
// that is a plain file stays there to be resumed.
FileSession SessionFor(const FileVersion& file, std::int64_t buildNo, std::string phase, std::string url) {
    LocalFiles::ClearPlace(Paths::TEMP_LOCAL_ROOT() + file.name);
    return {.buildNo = buildNo,
            .phase = std::move(phase),
            .name = file.name,
            .url = std::move(url),
            .path = Paths::TEMP_LOCAL_ROOT() + file.name,
            .size = file.size,
            .md5 = file.md5};
}

bool MustBeInDataFolder(const FileVersion& file) {
    return IsDpcBundle(file.name) || Paths::IsScriptBundle(file.name) ||
           std::ranges::count(Paths::EXTRACT_EXTENSIONS, file.extension().value_or(""));
}

// A missing file has the digest "", which an entry without one must not match.
bool Matches(const std::string& digest, const FileVersion& file) {
    return !digest.empty() && digest == file.md5;
}

/// Stands for the digest of a file that cannot be read: it matches nothing, so the file is replaced.
constexpr char kUnreadable[] = "(unreadable)";

using FileTime = std::filesystem::file_time_type;

std::optional<FileTime> WriteTime(const std::string& path) {
    std::error_code failure;
    const auto time = std::filesystem::last_write_time(path, failure);
    return failure ? std::nullopt : std::optional(time);
}

/// Written while the clock was ahead.
bool IsAhead(const std::optional<FileTime>& time) {
    return time && *time > FileTime::clock::now();
}

// The cached digest speaks for a file only while the file keeps the manifest's size and has not been written
// since the digest was: one cut short, grown or written in place must be hashed again, so that it is fetched
// anew. Damage that leaves the size and the time alone is for the readers to report. A time after the present
// tells nothing of which came first, so such a digest is doubtful too; gives whether the file is to be
// dated again once hashed, so that the next start can trust its digest.
bool ForgetDoubtfulDigest(const std::string& path, const FileVersion& file) {
    const std::string cache = Md5Cache::PathFor(path);
    LocalFiles::ClearPlace(cache);
    const auto cached = WriteTime(cache);
    const auto written = WriteTime(path);
    const bool ahead = IsAhead(cached) || IsAhead(written);
    if (cached && (ahead || FileHelper::FileLength(path) != file.size || written > cached))
        FileHelper::RawDeleteFileMd5Cache(path);
    return ahead;
}

/// Dates a file and its fresh digest to the same present. One that cannot be dated is hashed again at the
/// next start, which harms nothing but time.
void DateToThePresent(const std::string& path, const std::string& name) {
    const FileTime now = FileTime::clock::now();
    std::error_code failure;
    for (const std::string& file : {path, Md5Cache::PathFor(path)}) {
        if (!failure)
            std::filesystem::last_write_time(file, now, failure);
    }
    if (failure)
        Log::Warning(Format("[Update] {0} is hashed again at the next start, since it cannot be dated: {1}",
                            name, failure.message()));
}

} // namespace

void UpdatePlanner::ContentSet::AddPathCompatDpc(const std::string& name) {
    if (const auto files = GetDpcFiles(name); !files.empty())
        m_names.insert(files.begin(), files.end());
    else
        m_names.insert(name);
}

bool UpdatePlanner::ContentSet::ContainPathCompatDpc(const std::string& name) const {
    const auto holds = [this](const std::string& file) { return m_names.contains(file); };
    return IsDpcBundle(name) ? std::ranges::all_of(GetDpcFiles(name), holds) : holds(name);
}

UpdatePlanner::UpdatePlanner(const Descriptions& descriptions, const ContentPacks& packs, UpdatePlan& plan,
                             Delegate<void(float)> onProgress)
    : m_descriptions(descriptions), m_packs(packs), m_plan(plan), m_onProgress(std::move(onProgress)) {}

Routine UpdatePlanner::GatherDownloadAndExtractRequests() {
    m_plan.m_inPackageFiles.reserve(2048);
    if (m_descriptions.remote.buildNo >= m_descriptions.package.buildNo)
        co_await Walk(&m_descriptions.remote.files, &UpdatePlanner::PlanRemoteFile);
    co_await Walk(&m_descriptions.package.files, &UpdatePlanner::PlanPackageFile);
}

Routine UpdatePlanner::Walk(const VersionMap* files, Step step) {
    int taken = 0;
    for (const auto& [name, file] : *files) {
        ++taken;
        if (m_slice.IsOver()) {
            m_onProgress(ProgressFraction(taken, files->size()));
            co_await m_slice.Next();
        }
        co_await (this->*step)(&file);
    }
}

// What stands in place of a plain file counts as missing: the move into place clears it away.
Routine UpdatePlanner::DigestOfLocalCopy(const FileVersion* file, std::string* md5) {
    const std::string path = Paths::LOCAL_ROOT() + file->name;
    if (!LocalFiles::HoldsPlainFile(path))
        co_return;
    const bool ahead = ForgetDoubtfulDigest(path, *file);
    try {
        auto digest = CalcFileMd5Task(path);
        *md5 = co_await digest;
    } catch (const IoError& error) {
        Log::Warning(Format("[Update] {0} cannot be read, and is replaced: {1}", file->name, error.what()));
        *md5 = kUnreadable;
        co_return;
    }
    if (ahead)
        DateToThePresent(path, file->name);
}

Routine UpdatePlanner::PlanRemoteFile(const FileVersion* file) {
    std::string md5;
    co_await DigestOfLocalCopy(file, &md5);
    if (Matches(md5, *file))
        _sameWithRemoteFiles.AddPathCompatDpc(file->name);
    else if (IsWantedFromServer(*file))
        co_await PlanDownload(file);
}

bool UpdatePlanner::IsWantedFromServer(const FileVersion& file) const {
    const Description& package = m_descriptions.package;
    const FileVersion* packaged = package.files.Find(file.name);
    if (packaged && packaged->md5 == file.md5)
        return false;
    if (package.buildNo == m_descriptions.remote.buildNo && VerMapContains(package.files, file.name))
        return false;
    return !file.isInDLC() || m_packs.IsMarked(file.belongDLC);
}

Routine UpdatePlanner::PlanDownload(const FileVersion* file) {
    FileSession session =
        SessionFor(*file, m_descriptions.remote.buildNo, "downloading", Paths::RemoteUrl(file->name));
    session.resumable = HttpDownLoad::ShouldResume(session.url, session.size);
    if (FileHelper::FileLength(session.path) == session.size) {
        auto digest = CalcFileMd5Task(session.path);
        const std::string md5 = co_await digest;
        session.skippable = Matches(md5, *file);
    }
    if (!session.skippable && session.GetSessionNeedDownloadBytes() >= session.size)
        HttpDownLoad::DeletePartialDownload(session.path);
    m_plan.downloadSessions.push_back(std::move(session));
    _downloadFiles.AddPathCompatDpc(file->name);
}

Routine UpdatePlanner::PlanPackageFile(const FileVersion* file) {
    const std::int64_t buildNo = m_descriptions.package.buildNo;
    const bool serverIsNewer = buildNo < m_descriptions.remote.buildNo;
    if ((serverIsNewer && _sameWithRemoteFiles.ContainPathCompatDpc(file->name)) ||
        _downloadFiles.ContainPathCompatDpc(file->name))
        co_return;
    std::string md5;
    co_await DigestOfLocalCopy(file, &md5);
    if (Matches(md5, *file))
        co_return;

    if (!md5.empty()) {
        const std::string localPath = Paths::LOCAL_ROOT() + file->name;
        FileHelper::RawDeleteFileMd5Cache(localPath);
        std::filesystem::remove(localPath);
    }
    if (MustBeInDataFolder(*file))
        m_plan.extractSessions.push_back(
            SessionFor(*file, buildNo, "extracting", Paths::PACKAGE_ROOT() + file->name));
    else
        m_plan.m_inPackageFiles.insert(file->name);
}

} // namespace Game
