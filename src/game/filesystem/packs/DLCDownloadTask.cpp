/*
 * Fetches the missing files of one content pack on a worker thread and hands the results back
 * piece by piece. Start makes the plan on the calling thread and gives it to the worker, which
 * obtains file after file. The worker leaves the indexes of arrived files and its latest progress
 * behind one mutex, where PublishReadyFiles and TakeProgress collect them. The outcome travels
 * through the atomic state, which the worker sets last.
 */
#include "game/filesystem/packs/DLCDownloadTask.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "base/io/Files.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/LocalFiles.h"
#include "game/filesystem/RemoteBackups.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/download/Md5Check.h"
#include "game/filesystem/packs/DLCFilesInfo.h"

namespace Game {

namespace fs = std::filesystem;

DLCDownloadTask::DLCDownloadTask(std::shared_ptr<DLCFilesInfo> dlcInfo, std::int64_t remoteBuildNo)
    : m_dlcInfo(std::move(dlcInfo)), m_name(m_dlcInfo->dlcName), m_remoteBuildNo(remoteBuildNo) {}

void DLCDownloadTask::Start(const std::atomic<std::int64_t>& maxSpeed) {
    Plan plan = MakePlan();
    // Set before the thread exists; otherwise a quick worker's SUCCESSED or FAILED could be
    // overwritten with DOWNLOADING.
    m_state = STATE::DOWNLOADING;
    m_worker = std::jthread([this, &maxSpeed, plan = std::move(plan)](std::stop_token stop) mutable {
        WorkProc(std::move(plan), maxSpeed, stop);
    });
}

void DLCDownloadTask::Interrupt() {
    // Assigning an empty jthread requests the stop and joins, so a state that is still DOWNLOADING
    // below belongs to a worker that gave up early.
    m_worker = {};
    if (m_state == STATE::DOWNLOADING)
        m_state = STATE::INTERRUPTED;
}

void DLCDownloadTask::PublishReadyFiles() {
    const std::lock_guard lock(m_newsMutex);
    for (const int index : std::exchange(m_arrived, {})) {
        // The indexes date from the plan, and the flag list may have become shorter since.
        if (index < std::ssize(m_dlcInfo->dlcFilesReady))
            m_dlcInfo->dlcFilesReady[index] = true;
    }
}

void DLCDownloadTask::RepointFiles() const {
    for (const auto& file : m_dlcInfo->dlcFiles) {
        if (!file || !file->realPath.starts_with(ResourcePaths::PACKAGE_ROOT()))
            continue;
        // A file whose package copy is current was never fetched.
        if (FileHelper::FileExists(ResourcePaths::LOCAL_ROOT() + file->path))
            file->realPath = ResourcePaths::LOCAL_ROOT() + file->path;
    }
}

std::optional<DLCDownloadTask::Progress> DLCDownloadTask::TakeProgress() {
    const std::lock_guard lock(m_newsMutex);
    return std::exchange(m_progress, std::nullopt);
}

DLCDownloadTask::Plan DLCDownloadTask::MakePlan() const {
    const auto& files = m_dlcInfo->dlcFiles;
    const auto& ready = m_dlcInfo->dlcFilesReady;
    // The totals cover the whole pack, not just what is missing. With files of 100, 200 and 300
    // bytes of which the first is ready, fileCount is 3, totalSize 600, readySize 100, and the
    // plan lists indexes 1 and 2. A file without a flag counts as missing.
    Plan plan{{}, int(files.size()), m_dlcInfo->totalSize(), m_dlcInfo->readySize()};
    for (int index = 0; index < plan.fileCount; ++index) {
        const auto& file = files[index];
        if (!file || (index < std::ssize(ready) && ready[index]))
            continue;
        if (!PathUnderRoot(ResourcePaths::LOCAL_ROOT(), file->path)) {
            Log::Warning("Skip unsafe path: " + file->path);
            continue;
        }
        plan.files.push_back({index,
                              file->path,
                              {.origUrl = ResourcePaths::RemoteUrl(file->path),
                               .md5 = file->md5,
                               .size = file->size,
                               .tempPath = ResourcePaths::TEMP_LOCAL_ROOT() + file->path,
                               .dstPath = ResourcePaths::LOCAL_ROOT() + file->path}});
    }
    return plan;
}

void DLCDownloadTask::WorkProc(Plan plan, const std::atomic<std::int64_t>& maxSpeed,
                               const std::stop_token& stop) {
    try {
        for (const MissingFile& missing : plan.files) {
            if (stop.stop_requested())
                return;
            Obtain(plan, missing, maxSpeed, stop);
            // Adds the finished file, so that the next one's progress continues from here: 100
            // bytes ready plus this 200 make 300 of 600.
            plan.readySize = WrapAdd(plan.readySize, missing.file.size);
            const std::lock_guard lock(m_newsMutex);
            m_arrived.push_back(missing.index);
        }
        // Comes after the last index has been stored, so whoever reads SUCCESSED finds every
        // arrived file in m_arrived.
        m_state = STATE::SUCCESSED;
    } catch (const std::exception& error) {
        // After a stop the exception is only the interruption. The state stays DOWNLOADING, which
        // Interrupt turns into INTERRUPTED.
        if (stop.stop_requested())
            return;
        m_error = error.what();
        m_state = STATE::FAILED;
    }
}

/// Throws with the reason of the last try.
void DLCDownloadTask::Obtain(const Plan& plan, const MissingFile& missing, std::int64_t maxSpeed,
                             const std::stop_token& stop) {
    const DLCDownloader::File& file = missing.file;
    // Nothing says which version an earlier task's partial file belongs to; and the downloads' folder must be
    // a folder.
    LocalFiles::ClearPlace(file.tempPath);
    fs::remove(file.tempPath);
    // A large file takes long to hash, and the network gate waits for this thread to stop.
    if (FileHelper::FileExists(file.dstPath) && CachedMd5OfFileUnlessStopped(file.dstPath, stop) == file.md5)
        return;
    // The hash may have been cut short, so its mismatch proves nothing. Returning here instead
    // would list the file as arrived.
    if (stop.stop_requested())
        throw IoError("download interrupted.");

    DLCDownloader downloader(file, maxSpeed, m_remoteBuildNo);
    const auto progress = [&](std::int64_t loadedBytes) {
        OnLoadedBytesProgress(plan, missing, loadedBytes);
    };
    // A backup address resets the count. If the original fails and one backup is offered, the
    // original gets one try and the backup three; without a backup the original gets all three.
    for (int tries = 1, backupIdx = 0;; ++tries) {
        const std::string error = downloader.Download(progress, stop);
        if (error.empty())
            return;
        const std::string backup =
            stop.stop_requested() ? "" : RemoteBackups::GetRemoteBackupUrl(file.origUrl, backupIdx);
        if (!backup.empty()) {
            downloader.url = backup;
            tries = 0;
        } else if (tries == RETRY_TIMES || stop.stop_requested()) {
            throw IoError(error);
        }
    }
}

void DLCDownloadTask::OnLoadedBytesProgress(const Plan& plan, const MissingFile& missing,
                                            std::int64_t loadedBytes) {
    const auto fraction = [](std::int64_t part, std::int64_t whole) {
        return whole > 0 ? float(part) / float(whole) : 0.0f;
    };
    const std::lock_guard lock(m_newsMutex);
    // Replaces a report that was not taken yet. With 100 bytes ready of 600 and 100 loaded of a
    // 200 byte file, totalProgress is 200/600 and currProgress 0.5.
    m_progress = {.totalProgress = fraction(WrapAdd(plan.readySize, loadedBytes), plan.totalSize),
                  .currPath = missing.path,
                  .currProgress = fraction(loadedBytes, missing.file.size),
                  .fileCount = plan.fileCount,
                  .currIdx = missing.index};
}

} // namespace Game
