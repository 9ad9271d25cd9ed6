#include "game/tools/dev/DirectoryWatcher.h"

#include "base/io/FolderWatcher.h"
#include "engine/scene/routines/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Game::Tools {

/// What the watcher's thread has heard and the main thread not yet delivered.
struct DirectoryWatcher::Pending {
    explicit Pending(Handler handler) : handler(std::move(handler)) {}

    /// On the watcher's thread: posts one delivery for all that arrives before it runs.
    void Add(const std::filesystem::path& path) {
        const std::scoped_lock lock(mutex);
        if (std::ranges::find(paths, path) == paths.end())
            paths.push_back(path);
        if (!std::exchange(posted, true))
            Engine::MainThread::Post([weak = std::weak_ptr<Pending>(self)] {
                if (const auto pending = weak.lock())
                    pending->Deliver();
            });
    }

    void Deliver() {
        std::vector<std::filesystem::path> ready;
        {
            const std::scoped_lock lock(mutex);
            ready.swap(paths);
            posted = false;
        }
        // The handler may destroy the watcher, and with it what the handler calls.
        for (const std::filesystem::path& path : ready) {
            if (stopped)
                return;
            handler(path);
        }
    }

    const Handler handler;
    /// Set when the watcher is destroyed. Main thread only.
    bool stopped = false;
    std::weak_ptr<Pending> self;
    std::mutex mutex;
    std::vector<std::filesystem::path> paths;
    bool posted = false;
};

DirectoryWatcher::DirectoryWatcher(const std::filesystem::path& dirPath, Handler handler)
    : m_pending(std::make_shared<Pending>(std::move(handler))) {
    m_pending->self = m_pending;
    m_watcher = CreateWatch(dirPath, m_pending);
}

DirectoryWatcher::~DirectoryWatcher() {
    m_pending->stopped = true;
}

bool DirectoryWatcher::IsWatching() const {
    return m_watcher && m_watcher->IsWatching();
}

std::unique_ptr<Base::FolderWatcher> DirectoryWatcher::CreateWatch(const std::filesystem::path& dirPath,
                                                                   const std::shared_ptr<Pending>& pending) {
    std::error_code error;
    if (!std::filesystem::is_directory(dirPath, error))
        return nullptr;
    return std::make_unique<Base::FolderWatcher>(
        dirPath, [pending = pending.get()](const std::filesystem::path& path) {
            if (path.extension() == ".lua")
                pending->Add(path);
        });
}

} // namespace Game::Tools
