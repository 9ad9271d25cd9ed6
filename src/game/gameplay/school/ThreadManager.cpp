/*
 * Keeps the list of worker loops and wakes them all from a frame hook. DoTask creates the manager
 * on demand and shares each process between the list and the caller; EndTask or StopAll takes it
 * off again. The thread is joined when the last reference goes. One lock guards the list.
 */
#include "game/gameplay/school/ThreadManager.h"

#include "engine/host/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/routines/Task.h"
#include "engine/scene/types/RegisterType.h"

#include <algorithm>

namespace Game {
namespace {

const RegisterType<ThreadManager, Behaviour> registered("ThreadManager");

void WakeAll() {
    if (ThreadManager::singleton)
        ThreadManager::singleton->WakeAll();
}

// At the end of the frame, so that the passes run while the main thread waits for the next one.
const FrameHook wakeHook(FrameStage::Present, WakeAll);

} // namespace

void ThreadManager::Describe(TypeBuilder<ThreadManager>&) {}

std::shared_ptr<ThreadProcess> ThreadManager::DoTask(std::function<void()> callback,
                                                     std::chrono::milliseconds longestWait) {
    if (!singleton) {
        instance = SceneObject::Create("FishSchoolThreadManager");
        // The static handle serves the schools of later scenes too, so its object has to outlast
        // the present one.
        KeepAcrossScenes(*instance);
        singleton = instance->AddComponent<ThreadManager>();
    }
    // Schools keep a thread a core ready in the process's pool, and no more.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    Workers().SetMaxThreads(cores);
    Workers().SetMinThreads(cores);
    auto process = std::make_shared<ThreadProcess>(std::move(callback), longestWait);
    const std::lock_guard lock(singleton->m_processesLock);
    singleton->processes.push_back(process);
    return process;
}

void ThreadManager::EndTask(const std::shared_ptr<ThreadProcess>& process) {
    if (!process)
        return;
    // Stop comes before Wake, so that the woken loop finds the flag cleared and ends instead of
    // running once more.
    process->Stop();
    process->Wake();
    if (!singleton)
        return;
    const std::lock_guard lock(singleton->m_processesLock);
    std::erase(singleton->processes, process);
}

void ThreadManager::OnCreate() {
    // The subscription is not removed in this class, so it holds a handle and tests it, in case a
    // scene unloads after the manager has gone.
    Scenes::Unloaded() += [self = Handle<ThreadManager>(this)](Handle<Scene>) {
        if (self)
            self->StopAll();
    };
}

void ThreadManager::WakeAll() {
    const std::lock_guard lock(m_processesLock);
    for (const std::shared_ptr<ThreadProcess>& process : processes)
        process->Wake();
}

void ThreadManager::OnDestroy() {
    StopAll();
    // Only the current manager clears the statics; another instance that goes leaves them alone.
    if (singleton == Handle<ThreadManager>(this)) {
        singleton = nullptr;
        instance = nullptr;
    }
}

void ThreadManager::StopAll() {
    const std::lock_guard lock(m_processesLock);
    for (const std::shared_ptr<ThreadProcess>& process : processes) {
        process->Stop();
        process->Wake();
    }
    processes.clear();
}

} // namespace Game
