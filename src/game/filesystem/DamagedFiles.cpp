#include "game/filesystem/DamagedFiles.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Bundle.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/LocalFiles.h"
#include "game/filesystem/ResourcePaths.h"

#include <mutex>
#include <set>

namespace Game {
namespace {

struct Reports {
    std::mutex mutex;
    DamagedFiles::Digests installed;
    /// Reported since the last update, and found damaged or whole: each is hashed once.
    std::set<std::string> judged;
    std::set<std::string> damaged;
};

Reports& TheReports() {
    return NeverDestroyed<Reports>();
}

/// The name under the data folder, or nothing for a file elsewhere.
std::optional<std::string> LocalName(const std::filesystem::path& file) {
    const std::string path = file.lexically_normal().generic_string();
    const std::string root = ResourcePaths::LOCAL_ROOT();
    if (!path.starts_with(root) || path.size() == root.size())
        return std::nullopt;
    return path.substr(root.size());
}

/// The manifest's digest of a file that has not been judged yet.
std::optional<std::string> TakeForJudging(const std::string& name) {
    Reports& reports = TheReports();
    const std::lock_guard lock(reports.mutex);
    const auto found = reports.installed.find(name);
    if (found == reports.installed.end() || !reports.judged.insert(name).second)
        return std::nullopt;
    return found->second;
}

// Of a file that is missing, or of whatever stands in the place of one, the update takes care by itself.
bool IsWholeOrNoFile(const std::string& path, const std::string& md5) {
    try {
        return !LocalFiles::HoldsPlainFile(path) || EqualsIgnoreCase(FileHelper::CalcFileMd5(path), md5);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void DamagedFiles::Listen() {
    Bundle::SetDamageListener(&DamagedFiles::Report);
    Bundle::SetMissingListener(&DamagedFiles::ReportMissing);
}

void DamagedFiles::Stop() {
    Bundle::SetDamageListener(nullptr);
    Bundle::SetMissingListener(nullptr);
}

void DamagedFiles::Expect(Digests installed) {
    Reports& reports = TheReports();
    const std::lock_guard lock(reports.mutex);
    reports.installed = std::move(installed);
    // The update has just looked at every file again.
    reports.judged.clear();
    reports.damaged.clear();
}

// Hashing a file that a reader doubts keeps a file that the server itself made odd from being fetched, and
// the start-up from updating again for it, at every start.
void DamagedFiles::Report(const std::filesystem::path& file) {
    const std::optional<std::string> name = LocalName(file);
    const std::optional<std::string> md5 = name ? TakeForJudging(*name) : std::nullopt;
    const std::string path = ResourcePaths::LOCAL_ROOT() + name.value_or("");
    if (!md5 || IsWholeOrNoFile(path, *md5))
        return;
    try {
        FileHelper::RawDeleteFileMd5Cache(path);
    } catch (const std::exception& error) {
        Log::Warning(Format("[Update] The digest of the damaged {0} stays: {1}", *name, error.what()));
    }
    Reports& reports = TheReports();
    const std::lock_guard lock(reports.mutex);
    reports.damaged.insert(*name);
    Log::Warning(Format("[Update] {0} is damaged, and the update brings it again", *name));
}

// A name changed in a bundle's directory, or in the map, leaves every size and time as it was: only the
// reader that looks for the name in vain can tell.
void DamagedFiles::ReportMissing(std::string_view assetPath) {
    const auto info = CFileSystem::TryGetAssetFileInfo(std::string(assetPath.substr(0, assetPath.find('#'))));
    if (info && info->belongBundle)
        Report(info->belongBundle->realPath);
    if (const auto map = CFileSystem::TryGetAssetFileInfo(ResourcePaths::IN_BUNDLE_ASSETS_MAP))
        Report(map->realPath);
}

std::vector<std::string> DamagedFiles::TakeFetchable() {
    Reports& reports = TheReports();
    const std::lock_guard lock(reports.mutex);
    const std::set<std::string> names = std::exchange(reports.damaged, {});
    return {names.begin(), names.end()};
}

Routine DamagedFiles::Repair() {
    const std::vector<std::string> damaged = TakeFetchable();
    if (damaged.empty())
        co_return;
    Log::Info("[Update] Updating once more for " + Join(damaged, ", "));
    std::string failure;
    const UpdateErrorCallback onError = [&failure](const std::string& phase, const std::string& message) {
        failure = phase + ": " + message;
    };
    co_await CFileSystem::PreUpdate(onError);
    if (failure.empty())
        co_await CFileSystem::DoUpdate([](const auto&...) {}, onError);
    if (!failure.empty())
        Log::Warning("[Update] The damaged bundles could not be brought again: " + failure);
}

} // namespace Game
