#pragma once

#include "game/filesystem/packs/DLCDownloader.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Game {

struct DLCFilesInfo;

/// The download of one content pack. Its worker works on a copy of the file list, so the pack's record, which
/// scripts can change, is only ever touched by the main thread. Destroying the task stops the worker.
class DLCDownloadTask {
public:
    /// Tries for the last address of a file. Each address before it gets one.
    static constexpr int RETRY_TIMES = 3;

    enum class STATE { WAITIING, DOWNLOADING, SUCCESSED, FAILED, INTERRUPTED };

    struct Progress {
        float totalProgress = 0;
        std::string currPath;
        float currProgress = 0;
        int fileCount = 0;
        int currIdx = 0;
    };

    DLCDownloadTask(std::shared_ptr<DLCFilesInfo> dlcInfo, std::int64_t remoteBuildNo);

    const std::string& Name() const { return m_name; }
    STATE State() const { return m_state; }
    /// Once the task has failed.
    const std::string& Error() const { return m_error; }

    /// The worker reads the speed limit before each file, so it has to outlive the task.
    void Start(const std::atomic<std::int64_t>& maxSpeed);
    /// Returns once the worker has ended. A task that had finished by then keeps its outcome.
    void Interrupt();

    /// Sets the pack's flags for the files that have arrived since the last call.
    void PublishReadyFiles();
    /// Points the pack's files that were read from the package at their downloaded copies.
    void RepointFiles() const;
    /// Nothing when there has been none since the last call.
    std::optional<Progress> TakeProgress();

private:
    struct MissingFile {
        int index;
        std::string path;
        DLCDownloader::File file;
    };

    struct Plan {
        std::vector<MissingFile> files;
        int fileCount = 0;
        std::int64_t totalSize = 0;
        std::int64_t readySize = 0;
    };

    Plan MakePlan() const;
    void WorkProc(Plan plan, const std::atomic<std::int64_t>& maxSpeed, const std::stop_token& stop);
    void Obtain(const Plan& plan, const MissingFile& missing, std::int64_t maxSpeed,
                const std::stop_token& stop);
    void OnLoadedBytesProgress(const Plan& plan, const MissingFile& missing, std::int64_t loadedBytes);

    const std::shared_ptr<DLCFilesInfo> m_dlcInfo;
    const std::string m_name;
    const std::int64_t m_remoteBuildNo;
    std::atomic<STATE> m_state = STATE::WAITIING;
    /// Written before the state that publishes it.
    std::string m_error;

    std::mutex m_newsMutex;
    std::optional<Progress> m_progress;
    std::vector<int> m_arrived;

    std::jthread m_worker;
};

} // namespace Game
