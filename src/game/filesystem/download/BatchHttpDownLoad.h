#pragma once

#include "game/filesystem/download/HttpDownLoad.h"

#include <deque>

namespace Game {

/// Runs several downloads of the resource update at once. Main thread only.
///
/// A pool that has met an error is never all done again, so each pass makes its own. Destroying it ends its
/// requests.
class BatchHttpDownLoad {
public:
    /// How many downloads any pool runs at once: 8 until set, and at least 1.
    static void SetMaxWorkCount(int value);

    explicit BatchHttpDownLoad(Clock clock = SteadySeconds) : m_clock(std::move(clock)) {}

    int GetBusyWorkerCount() const;
    bool CanDoMoreWork() const { return GetBusyWorkerCount() < maxWorkCount; }
    void AddWork(DownloadJob job);

    /// One frame's step of every download.
    void Schedule();

    /// "" while no download has failed.
    std::string GetFirstError() const;
    /// Collects the downloads that have succeeded: counts them into `totalOkCount` and returns their bytes.
    std::int64_t TryReuse(int& totalOkCount);
    /// Bytes that were thrown away since the last call, by which the caller's total has to grow.
    std::int64_t ConsumeTotalBytesAdjustment();
    void CancelAll();
    /// Every download has succeeded and been collected.
    bool AllWorkDone() const;

    /// Reports the running downloads on top of `completedBytes`. Of `current` it takes the phase, the file's
    /// name, the two totals and the callback.
    void UpdateProgress(std::int64_t completedBytes, int nextIndex, const DownloadJob& current) const;

private:
    HttpDownLoad& GetIdleWorker();

    static inline int maxWorkCount = 8;

    Clock m_clock;
    std::deque<HttpDownLoad> m_currentWorkList;
};

} // namespace Game
