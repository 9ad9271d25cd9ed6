/*
 * Remembers which bundles were reported damaged and brings them again through the ordinary update.
 * After Listen, Bundle hands damaged files to Report, which stores their names in a set shared
 * under a mutex. Repair empties that set through TakeFetchable and, if something fetchable was in
 * it, runs PreUpdate and then DoUpdate.
 */
#include "game/filesystem/DamagedBundles.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Bundle.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/ResourcePaths.h"

#include <mutex>
#include <set>

namespace Game {
namespace {

struct Reports {
    std::mutex mutex;
    std::set<std::string> names;
};

Reports& TheReports() {
    return NeverDestroyed<Reports>();
}

/// The name under the data folder, or nothing for a file elsewhere.
std::optional<std::string> LocalName(const std::filesystem::path& file) {
    // Normalising first lets the prefix test and the set see one spelling of a path: "x/../a" and
    // "a" are the same file.
    const std::string path = file.lexically_normal().generic_string();
    const std::string root = ResourcePaths::LOCAL_ROOT();
    if (!path.starts_with(root) || path.size() == root.size())
        return std::nullopt;
    return path.substr(root.size());
}

bool CanFetch(const std::string& name) {
    const auto info = CFileSystem::TryGetBundleFileInfo(name);
    // The index must resolve the bundle to the copy under the data folder, the one Report
    // recorded.
    return info && info->realPath == ResourcePaths::LOCAL_ROOT() + name;
}

} // namespace

void DamagedBundles::Listen() {
    Bundle::SetDamageListener(&DamagedBundles::Report);
}

void DamagedBundles::Stop() {
    Bundle::SetDamageListener(nullptr);
}

void DamagedBundles::Report(const std::filesystem::path& file) {
    const std::optional<std::string> name = LocalName(file);
    if (!name)
        return;
    try {
        // A digest cached before the damage must not go on standing for the file. Failing to
        // delete it is only logged, so the name is still recorded below.
        FileHelper::RawDeleteFileMd5Cache(ResourcePaths::LOCAL_ROOT() + *name);
    } catch (const std::exception& error) {
        Log::Warning(Format("[Update] The digest of the damaged {0} stays: {1}", *name, error.what()));
    }
    Reports& reports = TheReports();
    const std::lock_guard lock(reports.mutex);
    // Repeated reports of one bundle are logged once until TakeFetchable empties the set.
    if (reports.names.insert(*name).second)
        Log::Warning(Format("[Update] {0} is damaged, and the update brings it again", *name));
}

std::vector<std::string> DamagedBundles::TakeFetchable() {
    std::set<std::string> names;
    {
        Reports& reports = TheReports();
        const std::lock_guard lock(reports.mutex);
        // Taking the whole set under the lock lets the file system be queried after its release,
        // without holding up Report. Names that fail CanFetch are dropped, not kept for a later
        // call.
        names = std::exchange(reports.names, {});
    }
    std::vector<std::string> fetchable;
    std::ranges::copy_if(names, std::back_inserter(fetchable), CanFetch);
    return fetchable;
}

Routine DamagedBundles::Repair() {
    const std::vector<std::string> damaged = TakeFetchable();
    if (damaged.empty())
        co_return;
    Log::Info("[Update] Updating once more for " + Join(damaged, ", "));
    std::string failure;
    // The callback refers to a local of this coroutine, which lives in its frame and so outlasts
    // both awaits. A later error replaces an earlier one.
    const UpdateErrorCallback onError = [&failure](const std::string& phase, const std::string& message) {
        failure = phase + ": " + message;
    };
    co_await CFileSystem::PreUpdate(onError);
    // The download starts only if PreUpdate reported no error.
    if (failure.empty())
        co_await CFileSystem::DoUpdate([](const auto&...) {}, onError);
    if (!failure.empty())
        Log::Warning("[Update] The damaged bundles could not be brought again: " + failure);
}

} // namespace Game
