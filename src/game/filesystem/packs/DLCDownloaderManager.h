#pragma once

#include "engine/scene/Behaviour.h"
#include "game/filesystem/packs/DLCDownloadTask.h"

#include <deque>

namespace Game {

/// Downloads content packs one at a time while the game runs, and reports on them once per frame through the
/// FILE_SYS_DLC_DOWNLOAD notifications. Main thread only.
class DLCDownloaderManager : public Behaviour {
public:
    /// Does nothing for a pack that is waiting or downloading already.
    void PushTask(std::shared_ptr<DLCFilesInfo> dlcInfo, std::int64_t remoteBuildNo);

    /// Bytes per second, from the next file on; 0 for no limit.
    void SetDLCDownloadMaxSpeed(std::int64_t maxSpeed) { m_maxSpeed = maxSpeed; }
    std::int64_t GetDLCDownloadMaxSpeed() const { return m_maxSpeed; }

    /// Despite its name this permits downloads on any network. It starts set on a local network, and from
    /// then on only scripts change it.
    bool carrierDataNetworkPremitted = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ReportActiveTask();
    void ApplyNetworkGate();

    std::atomic<std::int64_t> m_maxSpeed = 819200;
    std::deque<std::unique_ptr<DLCDownloadTask>> m_waitingTasks;
    std::unique_ptr<DLCDownloadTask> m_activeTask;
};

} // namespace Game
