#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Polls the fold state of a foldable device. A change to a known state posts the game event
/// "C_ANDROID_FOLDSTATE" with whether the device is open, and the state.
class FoldableScreenManager final : public Behaviour {
public:
    enum e_FoldableScreenStates { Closed, FullOpened, HalfOpened };

    /// Made on first use, on an object that outlives scenes.
    static Handle<FoldableScreenManager> Instance();

    /// Reads the state now. On a device that cannot tell, nothing changes.
    void RefreshState();

    /// The last state read, which a device may number beyond the known ones.
    int CurrentState = Closed;
    bool EnableAutoRefresh = false;
    /// Seconds between polls; a change holds from the next poll on.
    float CheckDeltaTime = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    static inline Handle<FoldableScreenManager> m_instance;
    float m_CheckTime = 0;
};

} // namespace Game
