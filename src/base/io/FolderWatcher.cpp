#include "base/io/FolderWatcher.h"

#include "base/Error.h"
#include "base/Log.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace Base {
namespace {

// A file is reported once it is whole: when its writer closes it, or when it is moved in.
constexpr std::uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MOVED_TO;
// A folder is watched once it is made or moved in, and no longer once it is moved out.
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_ONLYDIR;

// The system's limit is per user, and shared by every program that the user runs.
constexpr const char* kUsedUp =
    "the system's watches are used up (see /proc/sys/fs/inotify/max_user_watches)";

[[noreturn]] void Fail(const std::string& what) {
    throw IoError(what + ": " + std::strerror(errno));
}

bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

} // namespace

FolderWatcher::FolderWatcher(const std::filesystem::path& folder, Changed changed, std::size_t bufferSize)
    : m_root(folder), m_changed(std::move(changed)),
      m_bufferSize(std::max(bufferSize, sizeof(inotify_event) + NAME_MAX + 1)) {
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    try {
        if (m_inotify < 0 || m_wake < 0)
            Fail("cannot watch " + folder.string());
        WatchTree(folder, false);
    } catch (...) {
        for (int descriptor : {m_inotify, m_wake})
            if (descriptor >= 0)
                close(descriptor);
        throw;
    }
    m_thread = std::jthread([this](const std::stop_token& stop) {
        Run(stop);
        m_watching = false;
    });
}

FolderWatcher::~FolderWatcher() {
    m_thread.request_stop();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(m_wake, &one, sizeof one);
    m_thread.join();
    close(m_inotify);
    close(m_wake);
}

void FolderWatcher::WatchTree(const std::filesystem::path& folder, bool reportFiles) {
    Watch(folder);
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        // An entry that goes while we walk is passed over; the walk goes on.
        std::error_code gone;
        if (entry->is_directory(gone) && !entry->is_symlink(gone))
            Watch(entry->path());
        else if (reportFiles && entry->is_regular_file(gone))
            m_changed(entry->path());
    }
    if (error && m_folders.size() == 0)
        throw IoError("cannot watch " + folder.string() + ": " + error.message());
}

bool FolderWatcher::IsWatching() const {
    return m_watching;
}

void FolderWatcher::Watch(const std::filesystem::path& folder) {
    // The root is watched where a link to it leads, and watched for going away; links below it are not
    // followed.
    const bool isRoot = folder == m_root;
    const int descriptor = inotify_add_watch(
        m_inotify, folder.c_str(), kFileEvents | kFolderEvents | (isRoot ? IN_MOVE_SELF : IN_DONT_FOLLOW));
    if (descriptor < 0) {
        // A folder below the root may vanish or be closed to us while we walk; only the root must be watched.
        const bool usedUp = errno == ENOSPC || errno == ENOMEM;
        if (m_folders.empty() && usedUp)
            throw IoError("cannot watch " + folder.string() + ": " + kUsedUp);
        if (m_folders.empty())
            Fail("cannot watch " + folder.string());
        if (usedUp)
            WarnOfUsedUpWatches(folder);
        return;
    }
    if (isRoot)
        m_rootDescriptor = descriptor;
    m_folders[descriptor] = folder;
}

void FolderWatcher::WarnOfUsedUpWatches(const std::filesystem::path& folder) {
    if (std::exchange(m_warnedOfUsedUpWatches, true))
        return;
    Log::Warning("The watcher of " + m_root.string() + " cannot watch " + folder.string() + ": " + kUsedUp +
                 "; changes there and in other folders that it cannot watch are not reported");
}

void FolderWatcher::Forget(const std::filesystem::path& folder) {
    // Their watches follow them out of the tree and would go on reporting under the old paths.
    for (auto entry = m_folders.begin(); entry != m_folders.end();) {
        if (IsWithin(entry->second, folder)) {
            inotify_rm_watch(m_inotify, entry->first);
            entry = m_folders.erase(entry);
        } else {
            ++entry;
        }
    }
}

void FolderWatcher::Run(const std::stop_token& stop) {
    std::vector<char> buffer(m_bufferSize);
    pollfd waits[2] = {{m_inotify, POLLIN, 0}, {m_wake, POLLIN, 0}};
    while (!stop.stop_requested()) {
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (waits[1].revents != 0)
            return;
        const ssize_t count = read(m_inotify, buffer.data(), buffer.size());
        if (count <= 0) {
            if (count < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            return;
        }
        if (!Handle(buffer.data(), static_cast<std::size_t>(count)))
            return;
    }
}

bool FolderWatcher::Handle(const char* events, std::size_t size) {
    for (std::size_t offset = 0; offset + sizeof(inotify_event) <= size;) {
        inotify_event event;
        std::memcpy(&event, events + offset, sizeof event);
        const char* name = events + offset + sizeof(inotify_event);
        offset += sizeof(inotify_event) + event.len;
        if (event.mask & IN_Q_OVERFLOW) {
            Log::Warning("The watcher of " + m_root.string() +
                         " missed changes that came too fast, and reports every file again");
            WatchTree(m_root, true);
            continue;
        }
        if (event.wd == m_rootDescriptor && (event.mask & (IN_IGNORED | IN_MOVE_SELF))) {
            Log::Warning("The watched folder " + m_root.string() +
                         " is gone; nothing in it is reported any more");
            return false;
        }
        if (event.mask & IN_IGNORED) {
            m_folders.erase(event.wd);
            continue;
        }
        const auto folder = m_folders.find(event.wd);
        if (folder == m_folders.end() || event.len == 0)
            continue;
        const std::filesystem::path path = folder->second / name;
        if (event.mask & IN_ISDIR) {
            // Watched before it is walked, so that a file is either found by the walk or heard of later,
            // or both. A folder renamed inside the tree is moved out and then in again.
            if (event.mask & IN_MOVED_FROM)
                Forget(path);
            else if (event.mask & (IN_CREATE | IN_MOVED_TO))
                WatchTree(path, true);
        } else if (event.mask & kFileEvents) {
            m_changed(path);
        }
    }
    return true;
}

} // namespace Base
