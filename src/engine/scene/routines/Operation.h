#pragma once

#include "base/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/routines/Routine.h"

namespace Engine {

/// A load or unload that ends in a later frame, even if nobody holds it. A routine awaits its shared_ptr.
/// Main thread only.
class Operation : public std::enable_shared_from_this<Operation> {
public:
    using Finish = std::function<Handle<Object>()>;

    /// Runs `background`, if there is one, on a worker, and then `finish` at the beginning of a frame. An
    /// exception of either is logged, and ends the operation without a result.
    static std::shared_ptr<Operation> Start(std::function<void()> background, Finish finish);

    /// The frame's step, and the shutdown's.
    static void CompleteReady();
    static void DropPending();

    /// Turns true in the very call that raises `completed`.
    bool IsDone() const { return m_done; }
    float Progress() const;

    /// What was loaded, or empty after a failure. Before it is done, this blocks and completes it now.
    Handle<Object> Result();

    Event<void(Operation&)> completed;

private:
    class Background;

    void Complete();

    std::shared_ptr<Background> m_background;
    Finish m_finish;
    Handle<Object> m_result;
    bool m_done = false;
};

/// Waits until the operation is done; not at all for none.
Wait operator co_await(std::shared_ptr<Operation> operation);

} // namespace Engine
