#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>
#include <unordered_map>

namespace Base {

/// Watches a folder and every folder below it, those made or moved in later too, for files whose contents are
/// written or that are moved in. A file is reported once its writer closes it; the files found in a folder
/// that is made or moved in are reported too, and a folder moved out is no longer watched. The folder may be
/// a link, which is followed (links below it are not); paths are reported under the folder as given. When
/// the system's queue of changes overflows, that is logged and every file of the tree is reported. When the
/// folder itself is deleted or moved away, that is logged and the watcher stops. When the system's watches
/// run out, that is logged once and the watcher goes on with the folders that it watches. `changed` runs on
/// the watcher's own thread with the file's path and must not throw; the destructor stops that thread and
/// joins it, so no call comes after it has returned.
class FolderWatcher {
public:
    using Changed = std::function<void(const std::filesystem::path&)>;

    /// Throws IoError when the folder cannot be watched. `bufferSize` bounds the events read at once.
    FolderWatcher(const std::filesystem::path& folder, Changed changed, std::size_t bufferSize = 10240);
    FolderWatcher(const FolderWatcher&) = delete;
    FolderWatcher& operator=(const FolderWatcher&) = delete;
    ~FolderWatcher();

    /// False once the watcher has stopped by itself, as when its folder is gone. Any thread.
    bool IsWatching() const;

private:
    void Run(const std::stop_token& stop);
    void WatchTree(const std::filesystem::path& folder, bool reportFiles);
    void Watch(const std::filesystem::path& folder);
    /// Once per watcher: the folders that it cannot watch go unheard, though it goes on watching the rest.
    void WarnOfUsedUpWatches(const std::filesystem::path& folder);
    /// Stops watching the folder and the folders below it.
    void Forget(const std::filesystem::path& folder);
    /// Handles the events in the bytes read; false once the root itself is gone.
    bool Handle(const char* events, std::size_t size);

    std::filesystem::path m_root;
    Changed m_changed;
    std::size_t m_bufferSize;
    int m_inotify = -1;
    int m_wake = -1;
    int m_rootDescriptor = -1;
    std::atomic<bool> m_watching = true;
    /// Only the constructor and then the watcher's thread touch it.
    bool m_warnedOfUsedUpWatches = false;
    /// The watched folders by descriptor. Only the constructor and then the watcher's thread touch it.
    std::unordered_map<int, std::filesystem::path> m_folders;
    std::jthread m_thread;
};

} // namespace Base
