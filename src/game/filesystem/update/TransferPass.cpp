/*
 * Brings a list of file sessions into their temporary paths, by download or by copying, then
 * checks each MD5 and renames the file under the local root. Downloads run one at a time or in a
 * pool driven frame by frame; both work through m_active by m_next and share the byte counts that
 * JobFor puts into a job. Both entry points end in VerifyAndMove, which takes every session,
 * skippable ones too. A failed transfer or check ends the pass before the temporary root is
 * removed.
 */
#include "game/filesystem/update/TransferPass.h"

#include "base/Numeric.h"
#include "base/io/FileStream.h"
#include "base/text/Format.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/LocalFiles.h"
#include "game/filesystem/Md5Cache.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/download/BatchHttpDownLoad.h"
#include "game/filesystem/manifest/DpcBundleUtility.h"
#include "game/filesystem/update/DpcMarker.h"
#include "game/filesystem/update/FileTasks.h"
#include "game/platform/services/InternalGA.h"

namespace Game {
namespace {

constexpr int kTransfersPerTrackedEvent = 20;

// Once a file is in place its digest is believed, so a power cut must not be able to take its contents back.
void FlushAll(const std::vector<FileSession>& sessions, const std::stop_token& stop) {
    for (const FileSession& session : sessions) {
        // A stop takes effect between files: the flush in progress is finished, and the rest are
        // passed over.
        if (!stop.stop_requested())
            FileStream(session.path, FileStream::Mode::Read).Flush();
    }
}

// No cache outlives its file's content: wherever the process dies, a digest on the disk is true or absent.
void MoveIntoPlace(const FileSession& session) {
    const std::string target = ResourcePaths::LOCAL_ROOT() + session.name;
    LocalFiles::ClearPlace(target);
    LocalFiles::ClearPlace(Md5Cache::PathFor(target));
    FileHelper::RawDeleteFileMd5Cache(target);
    FileHelper::RawDeleteFileMd5Cache(session.path);
    std::filesystem::rename(session.path, target);
    FileHelper::RawWriteFileMd5Cache(target, session.md5);
    if (const auto bundle = DpcBundleUtility::GetDpcBundleName(session.name))
        DpcMarker::DeleteDpcBundleMarker(*bundle);
}

} // namespace

// Holds the vector by reference and its elements by pointer, so the caller must keep it alive and
// unchanged in size until the pass ends.
TransferPass::TransferPass(const std::vector<FileSession>& sessions, UpdateProgressCallback progress)
    : m_sessions(sessions), m_progress(std::move(progress)) {
    for (const FileSession& session : sessions) {
        if (!session.skippable)
            m_active.push_back(&session);
        m_totalBytes = WrapAdd(m_totalBytes, session.GetSessionNeedDownloadBytes());
    }
}

Routine TransferPass::Download(int parallelCount) {
    if (parallelCount > 0)
        BatchHttpDownLoad::SetMaxWorkCount(parallelCount);
    if (parallelCount == 0)
        co_await DownloadOneByOne();
    else
        co_await DownloadInPool();
    co_await VerifyAndMove();
}

Routine TransferPass::DownloadInPool() {
    BatchHttpDownLoad pool;
    const int count = m_active.size();
    int totalOkCount = 0;
    while (m_next < count || !pool.AllWorkDone()) {
        // The progress report needs a job in each round, also when none is left to begin; the
        // index then stays on the last session: with 5 files and m_next at 5 it is 4.
        DownloadJob job = JobFor(std::min(m_next, count - 1));
        if (m_next < count && pool.CanDoMoreWork()) {
            pool.AddWork(job);
            CountTransfer();
        }
        pool.Schedule();
        // The job was built before this adjustment, so its own copy of the total is brought up to
        // date for the report.
        job.totalBytes = m_totalBytes = WrapAdd(m_totalBytes, pool.ConsumeTotalBytesAdjustment());
        if (const std::string error = pool.GetFirstError(); !error.empty())
            throw IoError(error);
        m_basedBytes += pool.TryReuse(totalOkCount);
        pool.UpdateProgress(m_basedBytes, totalOkCount + 1, job);
        co_await NextFrame();
    }
}

Routine TransferPass::DownloadOneByOne() {
    HttpDownLoad download;
    while (m_next < std::ssize(m_active)) {
        Routine fetching = download.Start(JobFor(m_next));
        co_await fetching;
        if (!download.done)
            throw IoError(download.error.empty() ? "unknown error." : download.error);
        // Both sums are settled before the next JobFor call, which copies them into the next
        // file's job.
        m_totalBytes = WrapAdd(m_totalBytes, download.ConsumeTotalBytesAdjustment());
        m_basedBytes += download.GetNeedDownloadBytes();
        CountTransfer();
    }
}

DownloadJob TransferPass::JobFor(int index) const {
    const FileSession& session = *m_active[index];
    return {.url = session.url,
            .filePath = session.path,
            .fileSize = session.size,
            .targetMd5 = session.md5,
            .buildNo = session.buildNo,
            .phase = session.phase,
            .fileName = session.name,
            .basedBytes = m_basedBytes,
            .totalBytes = m_totalBytes,
            .currCount = index + 1,
            .totalCount = static_cast<int>(m_active.size()),
            .progressCallback = m_progress};
}

// m_next is also the index of the next file. The pool counts a transfer when it is handed over,
// DownloadOneByOne once it has succeeded. With 45 files, events go out at 20 and 40.
void TransferPass::CountTransfer() {
    if (++m_next % kTransfersPerTrackedEvent == 0)
        InternalGA::GATrack(InternalGA::Event_DownloadProgress, std::to_string(m_next));
}

Routine TransferPass::CopyFromPackage() {
    for (int index = 0, count = m_sessions.size(); index < count; ++index) {
        const FileSession& session = m_sessions[index];
        co_await PauseIfDue(session.phase, &session, index, count, index + 1);
        auto copying = CopyFileTask(session.url, session.path);
        const std::string error = co_await copying;
        if (!error.empty())
            throw IoError(error);
    }
    co_await VerifyAndMove();
}

Routine TransferPass::VerifyAndMove() {
    // The task owns a copy of the sessions, so it does not depend on this pass staying alive. It
    // is awaited here so that all flushes end before the first rename.
    auto flushing = RunTask([sessions = m_sessions](std::stop_token stop) { FlushAll(sessions, stop); });
    co_await flushing;

    for (int index = 0, count = m_sessions.size(); index < count; ++index) {
        const FileSession& session = m_sessions[index];
        auto digest = CalcFileMd5Task(session.path);
        const std::string md5 = co_await digest;
        // Files earlier in the list are already in place when this throws; this one and the later
        // ones stay in the temporary folder.
        if (md5 != session.md5)
            throw IoError(Format("Check MD5 failed: {0} [{1}|{2}] [{3}|{4}]", session.name, md5,
                                 FileHelper::FileLength(session.path).value_or(0), session.md5,
                                 session.size));
        MoveIntoPlace(session);
        co_await PauseIfDue("moving", &session, index + 1, count, index + 1);
    }
    auto removal = RunTask([] { std::filesystem::remove_all(ResourcePaths::TEMP_LOCAL_ROOT()); });
    co_await removal;
}

// Reports only when the time slice is used up, so quick files pass without a callback. The phase
// is taken by value and lives in the coroutine's own frame.
Routine TransferPass::PauseIfDue(std::string phase, const FileSession* session, int index, int count,
                                 int shownIndex) {
    if (!m_slice.IsOver())
        co_return;
    m_progress(phase, session->name, ProgressFraction(index, count), 0, count, shownIndex, session->size, 0);
    co_await m_slice.Next();
}

} // namespace Game
