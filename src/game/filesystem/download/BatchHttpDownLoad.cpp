/*
 * Spreads download jobs over a growing list of reusable HttpDownLoad workers. AddWork starts a
 * job, Schedule advances it and TryReuse collects the finished ones, which frees their workers for
 * further jobs. A worker's state lies in its flags Idle, done and WithValidData: a failed one is
 * idle but keeps its data flag, so it is neither busy nor reused.
 */
#include "game/filesystem/download/BatchHttpDownLoad.h"

#include "base/Numeric.h"

#include <algorithm>
#include <optional>

namespace Game {

void BatchHttpDownLoad::SetMaxWorkCount(int value) {
    // With 0 allowed, CanDoMoreWork would never be true.
    maxWorkCount = std::max(value, 1);
}

int BatchHttpDownLoad::GetBusyWorkerCount() const {
    return int(std::ranges::count_if(
        m_currentWorkList, [](const HttpDownLoad& worker) { return !worker.Idle && worker.WithValidData; }));
}

// Does not check the limit; ask CanDoMoreWork first.
void BatchHttpDownLoad::AddWork(DownloadJob job) {
    GetIdleWorker().SyncBegin(std::move(job));
}

void BatchHttpDownLoad::Schedule() {
    for (HttpDownLoad& worker : m_currentWorkList)
        worker.SyncSchedule();
}

std::string BatchHttpDownLoad::GetFirstError() const {
    for (const HttpDownLoad& worker : m_currentWorkList) {
        if (!worker.error.empty())
            return worker.error;
    }
    return "";
}

std::int64_t BatchHttpDownLoad::TryReuse(int& totalOkCount) {
    std::int64_t bytes = 0;
    for (HttpDownLoad& worker : m_currentWorkList) {
        if (worker.done && worker.WithValidData) {
            ++totalOkCount;
            bytes += worker.GetNeedDownloadBytes();
            // Clears WithValidData, so the next call does not count this file again.
            worker.Reset();
        }
    }
    return bytes;
}

std::int64_t BatchHttpDownLoad::ConsumeTotalBytesAdjustment() {
    std::int64_t bytes = 0;
    for (HttpDownLoad& worker : m_currentWorkList)
        bytes += worker.ConsumeTotalBytesAdjustment();
    return bytes;
}

void BatchHttpDownLoad::CancelAll() {
    for (HttpDownLoad& worker : m_currentWorkList)
        worker.Cancel();
}

// True for an empty pool. Failed and cancelled workers have `done` unset and keep this false.
bool BatchHttpDownLoad::AllWorkDone() const {
    return std::ranges::all_of(
        m_currentWorkList, [](const HttpDownLoad& worker) { return worker.done && !worker.WithValidData; });
}

void BatchHttpDownLoad::UpdateProgress(std::int64_t completedBytes, int nextIndex,
                                       const DownloadJob& current) const {
    if (!current.progressCallback)
        return;
    std::int64_t planned = 0;
    std::int64_t received = 0;
    std::optional<float> firstProgress;
    for (const HttpDownLoad& worker : m_currentWorkList) {
        if (worker.Idle)
            continue;
        // Two workers at 30 and 50 of 100 bytes, with 200 of 1000 completed, report 0.28 in total,
        // 0.3 for the first, 200 planned and 80 received.
        planned = WrapAdd(planned, worker.GetNeedDownloadBytes());
        received += worker.GetReceivedBytes();
        if (!firstProgress)
            firstProgress = ProgressFraction(worker.GetReceivedBytes(), worker.GetNeedDownloadBytes());
    }
    current.progressCallback(current.phase, current.fileName,
                             ProgressFraction(WrapAdd(completedBytes, received), current.totalBytes),
                             firstProgress.value_or(1), current.totalCount,
                             std::min(nextIndex, current.totalCount), planned, received);
}

HttpDownLoad& BatchHttpDownLoad::GetIdleWorker() {
    for (HttpDownLoad& worker : m_currentWorkList) {
        if (worker.Idle && !worker.WithValidData)
            return worker;
    }
    // A deque leaves its elements in place when it grows, so running workers are not moved.
    return m_currentWorkList.emplace_back(m_clock);
}

} // namespace Game
