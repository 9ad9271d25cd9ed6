/*
 * Keeps downloads under their MD5 and runs them one at a time on a worker thread. StartTask queues
 * a task and starts a worker if none is running; the worker takes tasks until the queue is empty,
 * and Run leads each through download and check. The lock guards the map, the queue and the
 * changing fields of the tasks. A pause only changes the status, and the worker notices because
 * its own steps compare the status before they change it.
 */
#include "game/filesystem/packs/DownloadManager.h"

#include "base/Log.h"
#include "base/crypto/Hash.h"
#include "base/http/HttpResponse.h"
#include "base/text/Strings.h"
#include "game/filesystem/download/Md5Check.h"
#include "game/filesystem/packs/FileDownloader.h"
#include "game/network/NetworkManager.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using enum DownloadTaskStatus;
using enum DownloadTaskErrorCode;

bool LooksComplete(const std::string& path) {
    std::error_code ignored;
    // Only a hint, based on a partial file having its fingerprint beside it. Run still hashes the
    // file.
    return fs::exists(path, ignored) && !fs::exists(FileDownloader::MakeFingerPrintFilePath(path), ignored);
}

} // namespace

bool DownloadManager::Task::IsActive() const {
    return status == Waiting || status == Downloading;
}

DownloadManager::~DownloadManager() {
    m_worker.request_stop();
    // Joined here, while the map, the queue and the lock that the worker uses still exist.
    if (m_worker.joinable())
        m_worker.join();
}

DownloadTaskInfo DownloadManager::AddTask(const std::string& md5, const std::string& url) {
    // The MD5 also becomes the file's name under the root folder, so other text must not get
    // through.
    if (!IsMd5Hex(md5))
        throw ArgumentError("\"" + md5 + "\" is no MD5");
    const std::lock_guard lock(m_lock);
    // A known MD5 keeps its first task, and the new address is ignored. The result is a copy made
    // under the lock.
    return m_taskMap.try_emplace(md5, Task{{md5, url, fs::path(m_rootDir) / md5}}).first->second;
}

bool DownloadManager::StartTask(const std::string& md5, bool quiet, bool retry, bool auto_speedlimit) {
    const std::lock_guard lock(m_lock);
    const auto found = m_taskMap.find(md5);
    if (found == m_taskMap.end())
        return false;
    Task& task = found->second;
    // A waiting task is thus not queued twice, and one that is running, being checked or finished
    // is left alone.
    if (task.status != Paused && task.status != Failed)
        return false;
    if (retry && task.retry_times >= (quiet ? Quiet_Retry : Normal_Retry))
        return false;
    // A plain start resets the count. With a limit of 3, three retries in a row pass and the
    // fourth is refused.
    task.retry_times = retry ? task.retry_times + 1 : 0;
    task.quiet_mode = quiet;
    task.auto_limit = auto_speedlimit;
    task.status = Waiting;
    // The queue points into the map, so a task must stay there while it is queued or running.
    m_taskQueue.push_back(&task);
    // The flag changes only under the lock, here and in TakeNextTask, so a new task is either seen
    // by the running worker or gets a new one. The assignment joins the former worker, which has
    // already released the lock for the last time and so cannot deadlock with this call.
    if (!std::exchange(m_hasWorker, true))
        m_worker = std::jthread([this](std::stop_token stop) { Work(stop); });
    return true;
}

bool DownloadManager::PauseTask(const std::string& md5) {
    const std::lock_guard lock(m_lock);
    const auto found = m_taskMap.find(md5);
    if (found == m_taskMap.end() || !found->second.IsActive())
        return false;
    found->second.status = Paused;
    // Finds nothing for a task that is downloading, since it left the queue when the worker took
    // it.
    std::erase(m_taskQueue, &found->second);
    return true;
}

void DownloadManager::PauseAllTask() {
    const std::lock_guard lock(m_lock);
    for (auto& [md5, task] : m_taskMap) {
        if (task.IsActive()) {
            task.status = Paused;
            task.retry_times = 0;
        }
    }
    m_taskQueue.clear();
}

std::optional<DownloadTaskInfo> DownloadManager::FindTask(const std::string& md5) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_taskMap.find(md5);
    if (found == m_taskMap.end())
        return std::nullopt;
    return found->second;
}

void DownloadManager::Work(const std::stop_token& stop) {
    while (Task* task = TakeNextTask(stop))
        Run(*task, stop);
}

DownloadManager::Task* DownloadManager::TakeNextTask(const std::stop_token& stop) {
    const std::lock_guard lock(m_lock);
    if (m_taskQueue.empty() || stop.stop_requested()) {
        m_hasWorker = false;
        return nullptr;
    }
    Task* task = m_taskQueue.front();
    m_taskQueue.pop_front();
    task->status = Downloading;
    return task;
}

void DownloadManager::Run(Task& task, const std::stop_token& stop) {
    if (LooksComplete(task.localPath)) {
        if (!Advance(task, Downloading, Checking))
            return;
        if (Verify(task, stop)) {
            End(task, Checking, Success);
            return;
        }
        // The mismatching file is gone, so the task goes back to Downloading, the status that the
        // steps below expect and in which it can be paused.
        Advance(task, Checking, Downloading);
    }
    if (PauseIfKeptOffCarrier(task))
        return;

    FileDownloader downloader;
    // If the stop came earlier, the callback runs right in this constructor and the downloader is
    // cancelled before Fetch begins.
    const std::stop_callback cancel(stop, [&] { downloader.Cancel(); });
    const DownloadTaskErrorCode outcome = Fetch(task, downloader);
    // Cancelled by a pause or by the stop, neither of which is an outcome to announce.
    if (downloader.IsCanceled())
        return;
    if (outcome != Success) {
        End(task, Downloading, outcome);
    } else if (Advance(task, Downloading, Checking)) {
        const bool matches = Verify(task, stop);
        // After a stop the hash may be incomplete, and a mismatch would wrongly be reported as
        // Md5Dismatch.
        if (!stop.stop_requested())
            End(task, Checking, matches ? Success : Md5Dismatch);
    }
}

bool DownloadManager::PauseIfKeptOffCarrier(Task& task) {
    const bool onCarrier = NetworkManager::IsCarrierDataNetwork;
    const std::lock_guard lock(m_lock);
    if (task.status == Downloading && task.quiet_mode && onCarrier)
        task.status = Paused;
    // Also true when someone else paused the task in the meantime.
    return task.status != Downloading;
}

DownloadTaskErrorCode DownloadManager::Fetch(Task& task, FileDownloader& downloader) {
    downloader.ProgressChanged += [&](FileDownloader&, const DownloadEventArgs& progress) {
        if (!NoteProgress(task, progress.totalFileSize, progress.currentFileSize))
            downloader.Cancel();
    };
    std::unique_lock lock(m_lock);
    // StartTask may write this setting from another thread. The address and the path are read
    // without the lock, as no method here changes them after AddTask.
    const bool limited = task.auto_limit;
    lock.unlock();
    try {
        // The folder is the manager's own: whatever else stands in its place is in the way.
        fs::path root = m_rootDir;
        // A root such as "cache/" has an empty file name; its parent path is "cache", which names
        // the entry itself.
        if (!root.has_filename())
            root = root.parent_path();
        // symlink_status does not follow links, so a link to a folder is removed too, without
        // touching its target.
        if (const auto place = fs::symlink_status(root); fs::exists(place) && !fs::is_directory(place))
            fs::remove(root);
        fs::create_directories(root);
        downloader.Download(task.url, task.localPath, limited);
        return Success;
    } catch (const HttpError&) {
        return NetworkError;
    } catch (const std::exception&) {
        // Takes in everything that is not an HttpError, not just disk errors.
        return IOError;
    }
}

/// False when the task has been paused. One that was also started again is back in the queue, and continues
/// from there under its new settings.
bool DownloadManager::NoteProgress(Task& task, std::int64_t totalSize, std::int64_t finishedSize) {
    const std::lock_guard lock(m_lock);
    if (task.status != Downloading)
        return false;
    task.totalSize = totalSize;
    task.finishedSize = finishedSize;
    return true;
}

/// False when a pause came first.
bool DownloadManager::Advance(Task& task, DownloadTaskStatus from, DownloadTaskStatus to) {
    const std::lock_guard lock(m_lock);
    if (task.status != from)
        return false;
    task.status = to;
    return true;
}

/// Deletes a file that does not match.
bool DownloadManager::Verify(Task& task, const std::stop_token& stop) {
    std::error_code ignored;
    if (!EqualsIgnoreCase(Md5OfFileUnlessStopped(task.localPath, stop), task.md5)) {
        if (!stop.stop_requested())
            fs::remove(task.localPath, ignored);
        return false;
    }
    const std::lock_guard lock(m_lock);
    // Both become the real length, so a file that was found on disk also shows as fully loaded.
    task.totalSize = task.finishedSize = std::int64_t(fs::file_size(task.localPath, ignored));
    return true;
}

void DownloadManager::End(Task& task, DownloadTaskStatus from, DownloadTaskErrorCode code) {
    std::unique_lock lock(m_lock);
    // A failure after a pause is not announced, or the subscriber would restart what the player stopped.
    if (task.status != from)
        return;
    task.status = code == Success ? Finished : Failed;
    if (code != Success)
        task.errorCode = code;
    // Copied under the lock and announced after its release, so a subscriber can call StartTask or
    // FindTask from the handler. The handler runs on the worker thread.
    const DownloadTaskInfo info = task;
    lock.unlock();
    RaiseGuarded(TaskEndEvent, *this, info);
}

} // namespace Game
