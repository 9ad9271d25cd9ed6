#include "base/io/FolderWatcher.h"

#include "base/Error.h"
#include "base/Log.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace Base {
namespace {

// A file is reported once it is whole: when its writer closes it, or when it is moved in.
constexpr std::uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MOVED_TO;
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;

[[noreturn]] void Fail(const std::string& what) {
    throw IoError(what + ": " + std::strerror(errno));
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
    m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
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

void FolderWatcher::Watch(const std::filesystem::path& folder) {
    const int descriptor =
        inotify_add_watch(m_inotify, folder.c_str(), kFileEvents | kFolderEvents | IN_DONT_FOLLOW);
    if (descriptor < 0) {
        // A folder below the root may vanish or be closed to us while we walk; only the root must be watched.
        if (m_folders.empty())
            Fail("cannot watch " + folder.string());
        return;
    }
    m_folders[descriptor] = folder;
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
        if (event.mask & IN_IGNORED) {
            m_folders.erase(event.wd);
            if (m_folders.empty())
                return false;
            continue;
        }
        const auto folder = m_folders.find(event.wd);
        if (folder == m_folders.end() || event.len == 0)
            continue;
        const std::filesystem::path path = folder->second / name;
        if (event.mask & IN_ISDIR) {
            // Watched before it is walked, so that a file is either found by the walk or heard of later,
            // or both.
            if (event.mask & (IN_CREATE | IN_MOVED_TO))
                WatchTree(path, true);
        } else if (event.mask & kFileEvents) {
            m_changed(path);
        }
    }
    return true;
}

} // namespace Base
