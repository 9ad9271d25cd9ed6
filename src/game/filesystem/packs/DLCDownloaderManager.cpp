/*
 * Works through a queue of pack downloads with one active task. PushTask only queues; each update
 * first reports on the active task, which empties the slot once that task has ended, and then lets
 * the network gate interrupt the running task or start the next. A task that the gate interrupts
 * is therefore reported in the following update.
 */
#include "game/filesystem/packs/DLCDownloaderManager.h"

#include "engine/host/Application.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"
#include "game/filesystem/packs/DLCFilesInfo.h"

namespace Game {
namespace {

using namespace FrameworkNotis;
using enum DLCDownloadTask::STATE;

const RegisterType<DLCDownloaderManager, Behaviour> registered("DLCDownloaderManager");

} // namespace

void DLCDownloaderManager::PushTask(std::shared_ptr<DLCFilesInfo> dlcInfo, std::int64_t remoteBuildNo) {
    const auto isForPack = [&](const auto& task) { return task->Name() == dlcInfo->dlcName; };
    // A task for this pack that has ended but is not reported yet does not block a new request.
    if (m_activeTask && isForPack(m_activeTask) && m_activeTask->State() == DOWNLOADING)
        return;
    if (std::ranges::none_of(m_waitingTasks, isForPack))
        m_waitingTasks.push_back(std::make_unique<DLCDownloadTask>(std::move(dlcInfo), remoteBuildNo));
}

void DLCDownloaderManager::OnCreate() {
    carrierDataNetworkPremitted =
        Application::Reachability() == NetworkReachability::ReachableViaLocalAreaNetwork;
}

void DLCDownloaderManager::OnUpdate() {
    if (m_activeTask)
        ReportActiveTask();
    ApplyNetworkGate();
}

void DLCDownloaderManager::OnDestroy() {
    m_waitingTasks.clear();
    // Blocks until the worker has ended; no notification is sent for the dropped tasks.
    m_activeTask.reset();
}

void DLCDownloaderManager::ReportActiveTask() {
    // The state is read first, so that the flags of a task that has ended are complete.
    const auto state = m_activeTask->State();
    m_activeTask->PublishReadyFiles();
    if (state == DOWNLOADING) {
        if (const auto progress = m_activeTask->TakeProgress())
            NotiCenter::DispatchStatic(FILE_SYS_DLC_DOWNLOAD_PROGRESS, m_activeTask->Name(),
                                       progress->totalProgress, progress->currPath, progress->currProgress,
                                       progress->fileCount, progress->currIdx + 1);
        return;
    }
    // The slot is emptied before the dispatch, so a subscriber that pushes the same pack again
    // finds no active task in its way.
    const auto task = std::move(m_activeTask);
    if (state == SUCCESSED) {
        // Done first, so that subscribers to the completion already see the paths of the
        // downloaded copies.
        task->RepointFiles();
        NotiCenter::DispatchStatic(FILE_SYS_DLC_DOWNLOAD_COMPLETE, task->Name());
    } else if (state == FAILED) {
        NotiCenter::DispatchStatic(FILE_SYS_DLC_DOWNLOAD_FAILED, task->Name(), task->Error());
    } else {
        NotiCenter::DispatchStatic(FILE_SYS_DLC_DOWNLOAD_INTERRUPTED, task->Name());
    }
}

void DLCDownloaderManager::ApplyNetworkGate() {
    const bool open =
        carrierDataNetworkPremitted && Application::Reachability() != NetworkReachability::NotReachable;
    // The waiting tasks stay queued while the gate is closed, but the interrupted one is not put
    // back.
    if (!open && m_activeTask) {
        m_activeTask->Interrupt();
    } else if (open && !m_activeTask && !m_waitingTasks.empty()) {
        m_activeTask = std::move(m_waitingTasks.front());
        m_waitingTasks.pop_front();
        m_activeTask->Start(m_maxSpeed);
        NotiCenter::DispatchStatic(FILE_SYS_DLC_DOWNLOAD_STARTED, m_activeTask->Name());
    }
}

} // namespace Game
