#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"
#include "game/gameplay/school/ThreadProcess.h"

#include <memory>
#include <mutex>

namespace Game {

/// Wakes its worker loops once a frame, as the frame ends, so that each runs one pass on what the frame has
/// prepared while the main thread waits for the next. It lives across scenes, and stops every loop when a
/// scene unloads, when it goes and at quitting.
class ThreadManager final : public Behaviour {
public:
    static void Describe(TypeBuilder<ThreadManager>& type);

    /// Makes the manager on first use, and bounds the engine's worker pool to a thread a core, all kept
    /// ready. The loop starts at once, on a thread of its own; `longestWait` bounds its wait for a wake.
    static std::shared_ptr<ThreadProcess>
    DoTask(std::function<void()> callback,
           std::chrono::milliseconds longestWait = ThreadProcess::kLongestWait);
    /// Stops the loop, which its owner then joins by letting it go.
    static void EndTask(const std::shared_ptr<ThreadProcess>& process);

    static inline Handle<SceneObject> instance;
    static inline Handle<ThreadManager> singleton;

    /// Every loop runs a pass, or one more once it ends the present one.
    void WakeAll();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { StopAll(); }

    void StopAll();

    std::mutex m_processesLock;
    std::vector<std::shared_ptr<ThreadProcess>> processes;
};

} // namespace Game
