#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/routines/Routine.h"

#include <array>

namespace Engine {

/// A component with lifecycle calls. An exception ends only the call that threw it, and is logged.
///
/// OnCreate runs as soon as the behaviour is on an active object, which for AddComponent is at once; OnEnable
/// follows. OnStart comes at the beginning of a frame, before the first update. OnDestroy runs only if
/// OnCreate did, and after OnDisable.
class Behaviour : public Component {
public:
    static void Describe(TypeBuilder<Behaviour>& type);

    /// Behaviours lie side by side in a pool, so that a pass over very many does not wait for memory.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Runs the routine's first step inside this call. It stops when the owner is deactivated or the
    /// behaviour destroyed, but not when it is disabled. On an inactive object this logs an error and starts
    /// nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class BehaviourLoop;

    enum Pass { Start, FixedUpdate, Update, LateUpdate, PassCount };

    // Override these like the others. They are private because the defaults take the behaviour off the pass's
    // list, so that a call which it does not override costs nothing.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void RefreshLifecycle() final;
    void Finish() final;

    enum class Life : char { Added, Creating, Created, Finished };

    std::array<int, PassCount> m_slots{-1, -1, -1, -1};
    Life m_life = Life::Added;
    bool m_enabled = true;
    bool m_running = false;
    bool m_started = false;
    std::vector<RoutineHandle> m_routines;
};

} // namespace Engine
