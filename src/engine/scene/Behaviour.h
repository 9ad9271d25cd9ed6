#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/routines/Routine.h"

#include <array>
#include <cstdint>

namespace Engine {

/// A component with lifecycle calls. An exception ends only the call that threw it, and is logged.
///
/// OnCreate runs as soon as the behaviour is on an active object, which for AddComponent is at once; OnEnable
/// follows. OnStart comes at the beginning of a frame, before the first update. OnDestroy runs only if
/// OnCreate did, and after OnDisable.
class Behaviour : public Component {
public:
    static void Describe(TypeBuilder<Behaviour>& type);

    Behaviour();
    ~Behaviour() override;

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

    /// What only the lists of the passes and the routines read. It lies apart from the behaviour, so that a
    /// pass over very many brings little more than their own fields into the caches.
    struct Aside {
        /// The behaviour's place in each pass's list, or -1.
        std::array<int, PassCount> slots{-1, -1, -1, -1};
        std::vector<RoutineHandle> routines;
    };

    // Override these like the others. They are private because the defaults take the behaviour off the pass's
    // list, so that a call which it does not override costs nothing.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void RefreshLifecycle() final;
    void Finish() final;

    Aside& GetAside() const;

    enum Life { Added, Creating, Created, Finished };

    /// The most behaviours that may exist at once.
    static constexpr std::uint32_t kMostAsides = 1u << 24;

    // One word in all, so that a derived class's own fields begin 44 bytes in.
    Life m_life : 2 = Life::Added;
    bool m_enabled : 1 = true;
    bool m_running : 1 = false;
    bool m_started : 1 = false;
    std::uint32_t m_aside : 24;
};

} // namespace Engine
