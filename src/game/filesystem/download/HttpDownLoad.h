#pragma once

#include "base/Clock.h"
#include "engine/scene/routines/Routine.h"
#include "game/filesystem/download/DownloadJob.h"

#include <memory>

namespace Base {
class FileStream;
class HttpTransfer;
} // namespace Base

namespace Game {

class Md5Check;

/// Fetches one file of the resource update. Stepped once per frame on the main thread; never blocks or
/// throws.
///
/// A remote file is streamed to disk and verified by size and MD5, which leaves its MD5 cache file beside it.
/// Each address gets three attempts before the next backup server is asked. A large file continues where it
/// stopped, also in a later run: a ".resume" file beside it says which download it belongs to. A local source
/// is copied without any of this.
class HttpDownLoad {
public:
    static constexpr std::int64_t RESUME_MIN_FILE_SIZE = 1 << 20;
    /// Seconds after which a request whose file has not grown is given up.
    static constexpr double NO_PROGRESS_TIMEOUT = 5;

    explicit HttpDownLoad(Clock clock = SteadySeconds);
    ~HttpDownLoad();

    /// The whole job, with a progress report each frame. Afterwards `done` and `error` tell the outcome.
    Routine Start(DownloadJob job);

    /// Starts the job, whatever went before. It may be over at once.
    void SyncBegin(DownloadJob job);
    /// One frame's step.
    void SyncSchedule();

    /// Ends any request and marks the outcome as collected.
    void Reset();
    /// The same, and the download is no longer done. A partial file stays.
    void Cancel();

    /// The bytes that this download expects to receive, and those that it has, over all its requests.
    std::int64_t GetNeedDownloadBytes() const { return m_plannedDownloadBytes; }
    std::int64_t GetReceivedBytes() const { return m_transferredBytes; }
    int GetCurrentCount() const { return m_job.currCount; }
    /// Bytes that were thrown away since the last call, by which the caller's total has to grow.
    std::int64_t ConsumeTotalBytesAdjustment();

    static bool IsHttpRequest(std::string_view requestUrl);
    static bool ShouldResume(std::string_view requestUrl, std::int64_t size);
    static std::string GetResumeInfoPath(const std::string& path);
    /// The length of a partial file that belongs to this size and MD5, else 0.
    static std::int64_t GetValidResumeLength(const std::string& path, std::int64_t expectedSize,
                                             std::string_view expectedMd5);
    /// Deletes the file and its side files. Throws only when its MD5 cache file cannot be deleted.
    static void DeletePartialDownload(const std::string& path);

    std::int64_t totalLength = 0;
    /// Bytes on disk, the resumed ones included.
    std::int64_t fileLength = 0;
    /// The file is complete and verified.
    bool done = false;
    /// Why the download failed; empty otherwise.
    std::string error;
    /// Finished, failed or cancelled.
    bool Idle = false;
    /// Holds a job whose outcome has not been collected.
    bool WithValidData = false;

private:
    using Step = void (HttpDownLoad::*)();

    /// Where the search for a working address stands.
    struct Route {
        std::string url;
        int m_backupIdx = 0;
        int m_requestRetryCount = 0;
        int freeRestarts = 0;
        bool m_useCacheBust = false;
    };

    /// What is known of the request in flight.
    struct Attempt {
        std::int64_t m_requestBeginLength = 0;
        std::int64_t m_lastObservedLength = 0;
        double lastGrowthTime = 0;
        bool m_prepared = false;
        bool m_forceFullRestart = false;
        std::string m_handlerError = {};
    };

    void ReportProgress() const;
    bool IsRemote() const;
    void StepLocal();

    void PrepareFile();
    void ResumeOrStartAfresh();
    void StartRemoteRequest();
    bool Receive(std::string_view bytes);
    bool ValidateResponseBeforeWrite();
    bool Refuse(std::string reason);
    void StepRemote();
    bool HasStalled();
    void JudgeRemoteRequest();
    void Verify(Step onMismatch);
    void StepVerification();

    void RestartAfterTransientFailure(const std::string& reason);
    void RestartFromBeginning(const std::string& reason);
    void RestartAfterRefusedRange();
    void RestartAfterMd5Mismatch();
    bool TakeBackupUrl();
    void DiscardPartialFile();
    void AccountAdditionalDownload(std::int64_t bytes);

    template <class Action>
    bool Try(std::string_view what, const std::string& subject, Action action);
    void Complete();
    void Fail(std::string message);
    void Release();

    Clock m_clock;
    DownloadJob m_job;
    bool m_allowResume = false;
    Route m_route;
    Attempt m_attempt;
    std::unique_ptr<FileStream> m_stream;
    std::unique_ptr<HttpTransfer> m_request;
    std::unique_ptr<Md5Check> m_check;
    Step m_onMismatch = nullptr;
    std::int64_t m_plannedDownloadBytes = 0;
    std::int64_t m_transferredBytes = 0;
    std::int64_t m_totalBytesAdjustment = 0;
};

} // namespace Game
