#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// Makes the per-frame calls of the enabled behaviours, in the order in which they were enabled.
class BehaviourLoop {
public:
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    /// These reach every behaviour on an active object, disabled ones too.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

private:
    friend class Behaviour;

    struct PassList;
    static PassList& ListOf(int pass);

    static void Enter(Behaviour& behaviour);
    static void Leave(Behaviour& behaviour);
    static void Leave(Behaviour& behaviour, Behaviour::Pass pass);
    static void Compact(Behaviour::Pass pass);

    template <void (Behaviour::*call)()>
    static void Run(Behaviour::Pass pass);

    template <class Call>
    static void NotifyAll(Call call);
};

} // namespace Engine
