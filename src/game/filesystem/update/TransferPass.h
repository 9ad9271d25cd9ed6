#pragma once

#include "game/filesystem/download/DownloadJob.h"
#include "game/filesystem/update/TimeSlice.h"
#include "game/filesystem/update/UpdatePlan.h"

namespace Game {

/// Brings files into the temporary folder and, once all are there, verifies them and moves them into the data
/// folder. A failure is thrown, and leaves the temporary folder for the next attempt to continue from.
class TransferPass {
public:
    TransferPass(const std::vector<FileSession>& sessions, UpdateProgressCallback progress);

    /// `parallelCount` is 0 for one file after another, and negative for the pool's own choice.
    Routine Download(int parallelCount);
    Routine CopyFromPackage();

private:
    Routine DownloadInPool();
    Routine DownloadOneByOne();
    DownloadJob JobFor(int index) const;
    void CountTransfer();

    Routine VerifyAndMove();
    Routine PauseIfDue(std::string phase, const FileSession* session, int index, int count, int shownIndex);

    const std::vector<FileSession>& m_sessions;
    UpdateProgressCallback m_progress;
    TimeSlice m_slice;
    /// The sessions that are not skippable, and how many of them have been begun.
    std::vector<const FileSession*> m_active;
    int m_next = 0;
    std::int64_t m_totalBytes = 0;
    std::int64_t m_basedBytes = 0;
};

} // namespace Game
