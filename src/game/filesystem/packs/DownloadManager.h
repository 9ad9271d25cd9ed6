#pragma once

#include "base/Event.h"
#include "game/core/Prelude.h"
#include "game/filesystem/packs/DownloadTaskInfo.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Game {

class FileDownloader;

/// Fetches registered files one at a time on a worker thread, each into the root folder under its MD5 as its
/// name, and verifies them. Any thread. Destroying the manager stops the worker and leaves a partial file.
class DownloadManager {
public:
    /// How often a task may be started with `retry` after a start without.
    enum RetryTimes { Normal_Retry = 3, Quiet_Retry = 5 };

    explicit DownloadManager(std::string rootDir) : m_rootDir(std::move(rootDir)) {}
    ~DownloadManager();

    /// Registers a paused task; a known MD5 keeps its task and its first address. Throws ArgumentError unless
    /// the MD5 is 32 hexadecimal digits.
    DownloadTaskInfo AddTask(const std::string& md5, const std::string& url);

    /// Queues a paused or failed task. False for any other, and when its retries are used up.
    bool StartTask(const std::string& md5, bool quiet, bool retry, bool auto_speedlimit);

    /// Pauses a waiting or downloading task, the latter after its present block. No end event follows.
    bool PauseTask(const std::string& md5);
    /// Also gives those tasks their retries back.
    void PauseAllTask();

    std::optional<DownloadTaskInfo> FindTask(const std::string& md5) const;

    /// Raised on the worker for each finished or failed task; a handler may call the manager. Subscribe
    /// before the first task is started.
    Event<void(DownloadManager&, const DownloadTaskInfo&)> TaskEndEvent;

private:
    /// `md5`, `url` and `localPath` never change, so the worker reads them without the lock.
    struct Task : DownloadTaskInfo {
        bool auto_limit = false;
        int retry_times = 0;

        bool IsActive() const;
    };

    void Work(const std::stop_token& stop);
    Task* TakeNextTask(const std::stop_token& stop);
    void Run(Task& task, const std::stop_token& stop);
    bool PauseIfKeptOffCarrier(Task& task);
    DownloadTaskErrorCode Fetch(Task& task, FileDownloader& downloader);
    bool NoteProgress(Task& task, std::int64_t totalSize, std::int64_t finishedSize);
    bool Advance(Task& task, DownloadTaskStatus from, DownloadTaskStatus to);
    bool Verify(Task& task, const std::stop_token& stop);
    void End(Task& task, DownloadTaskStatus from, DownloadTaskErrorCode code);

    const std::string m_rootDir;
    mutable std::mutex m_lock;
    std::map<std::string, Task> m_taskMap;
    /// Exactly the tasks that are Waiting.
    std::deque<Task*> m_taskQueue;
    bool m_hasWorker = false;
    std::jthread m_worker;
};

} // namespace Game
