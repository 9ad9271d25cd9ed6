#pragma once

#include "engine/scene/Behaviour.h"
#include "runtime/tether/LuaState.h"

namespace Tether {

/// Drives a state with the frame loop: calls the scripts' "UpdateBeat" with the frame time and the unscaled
/// frame time, "LateUpdateBeat", and "FixedUpdateBeat" with the fixed step, and has the state release the
/// dropped references once a frame. It falls idle when the state closes.
class LuaLooper : public Engine::Behaviour {
public:
    /// Call before the looper starts, which is when it looks the beats up.
    void SetState(LuaState& state);

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    LuaBaseRef FindBeat(const char* name) const;

    LuaTable m_globals;
    LuaBaseRef m_update;
    LuaBaseRef m_lateUpdate;
    LuaBaseRef m_fixedUpdate;
};

} // namespace Tether
