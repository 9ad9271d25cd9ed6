/*
 * Puts one shared ExpansionPackSystem behind static calls and turns the end of a download into a
 * game event. Init creates and subscribes it, System hands it to the other calls, and the frame
 * hook drops it at shutdown. SetPackInfo must have loaded the list before a pack can be started.
 */
#include "game/filesystem/packs/ExpansionPackUtil.h"

#include "base/NeverDestroyed.h"
#include "engine/host/Frame.h"
#include "game/core/events/GameEventManager.h"

namespace Game {
namespace {

struct Slot {
    std::shared_ptr<ExpansionPackSystem> system;
};

ExpansionPackSystem& System() {
    const auto& system = NeverDestroyed<Slot>().system;
    if (!system)
        throw StateError("ExpansionPackUtil.Init has not been called");
    return *system;
}

// The slot itself is never destroyed, so without this hook the download worker would not be
// stopped.
const FrameHook stopDownloads(FrameStage::Shutdown, [] { NeverDestroyed<Slot>().system.reset(); });

} // namespace

void ExpansionPackUtil::Init() {
    auto& system = NeverDestroyed<Slot>().system;
    if (system)
        return;
    system = std::make_shared<ExpansionPackSystem>();
    system->DownloadEndEvent += OnDownloadedCallback;
    system->Init();
}

bool ExpansionPackUtil::SetPackInfo() {
    const auto [lines, error] = System().GetPackInfoRemoteMd5();
    // An empty answer counts as a failure, so it cannot wipe the packs already known.
    if (!error.empty() || lines.empty())
        return false;
    System().LoadPackInfoList(lines);
    System().AddAllTaskToDownloadManager();
    return true;
}

void ExpansionPackUtil::StartDownload(const std::string& packName, bool quiet, bool retry,
                                      bool auto_speedlimit) {
    System().StartDownload(packName, quiet, retry, auto_speedlimit);
}

void ExpansionPackUtil::PauseAllTask() {
    System().PauseAllTask();
}

bool ExpansionPackUtil::IsPackInstalled(const std::string& packName, bool deleteIfMD5Error) {
    return System().IsPackInstalled(packName, deleteIfMD5Error);
}

DownloadTaskStatus ExpansionPackUtil::GetDownloadingInfo(const std::string& packName) {
    const auto task = System().GetDownloadingInfo(packName);
    return task ? task->status : DownloadTaskStatus::Failed;
}

double ExpansionPackUtil::GetDownloadingProgress(const std::string& packName) {
    const auto task = System().GetDownloadingInfo(packName);
    // With 50 of 200 bytes fetched this gives 0.25. The test of the total also prevents a division
    // by zero.
    return task && task->totalSize > 0 ? double(task->finishedSize) / double(task->totalSize) : 0;
}

void ExpansionPackUtil::OnDownloadedCallback(const ExpansionPackSystem::DownloadEndEventArgs& e) {
    // The error travels as its number, so an IOError arrives as 2.
    GameEventManager::Instance()->SendEvent(kDownloadedEvent, {e.id, e.bSucceeded, int(e.errorCode)});
}

} // namespace Game
