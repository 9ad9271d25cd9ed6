/*
 * Keeps one mutex-guarded list of address replacements and walks through it pair by pair to turn
 * an address into its next backup.
 */
#include "game/filesystem/RemoteBackups.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "game/core/Prelude.h"

#include <mutex>

namespace Game::RemoteBackups {
namespace {

struct Setting {
    std::mutex mutex;
    std::vector<std::string> REMOTE_BACKUPS;
};

} // namespace

std::vector<std::string> Get() {
    Setting& setting = NeverDestroyed<Setting>();
    const std::lock_guard lock(setting.mutex);
    return setting.REMOTE_BACKUPS;
}

void Set(std::vector<std::string> pairs) {
    Setting& setting = NeverDestroyed<Setting>();
    const std::lock_guard lock(setting.mutex);
    setting.REMOTE_BACKUPS = std::move(pairs);
}

std::string GetRemoteBackupUrl(const std::string& url, int& backupIdx) {
    const std::vector<std::string> pairs = Get();
    // With the pairs {a, b, a, c}, an address that contains a gets b in its place and leaves the
    // index at 2, then c and leaves it at 4, then "". An odd last entry is never used, and an
    // empty search text ends the walk.
    while (backupIdx >= 0 && backupIdx < std::ssize(pairs) - 1 && !pairs[backupIdx].empty()) {
        const std::string& primary = pairs[backupIdx++];
        const std::string& backup = pairs[backupIdx++];
        if (url.find(primary) != url.npos) {
            const std::string backupUrl = ReplaceAll(url, primary, backup);
            Log::Info(Format("Fallback to backup url: {0} => {1}", backupIdx, backupUrl));
            return backupUrl;
        }
    }
    return "";
}

} // namespace Game::RemoteBackups
