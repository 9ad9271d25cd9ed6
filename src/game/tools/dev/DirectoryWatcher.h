#pragma once

#include "base/Delegate.h"

#include <filesystem>
#include <memory>

namespace Base {
class FolderWatcher;
}

namespace Game::Tools {

/// Tells of script files ("*.lua") written in a folder or any folder below it. The changes reach the handler
/// on the main thread as a frame begins, each path at most once a frame however often it was written. Main
/// thread only; nothing is delivered once the object is gone, even when the handler destroys it.
class DirectoryWatcher {
public:
    using Handler = Base::Delegate<void(const std::filesystem::path&)>;

    /// A folder that does not exist is watched by nothing, without an error.
    DirectoryWatcher(const std::filesystem::path& dirPath, Handler handler);
    ~DirectoryWatcher();

    /// False when the folder did not exist, and once it has been deleted or moved away.
    bool IsWatching() const;

private:
    struct Pending;

    static std::unique_ptr<Base::FolderWatcher> CreateWatch(const std::filesystem::path& dirPath,
                                                            const std::shared_ptr<Pending>& pending);

    std::shared_ptr<Pending> m_pending;
    std::unique_ptr<Base::FolderWatcher> m_watcher;
};

} // namespace Game::Tools
