/*
 * Ties the engine's frame callbacks to the beats that scripts define as globals. SetState keeps
 * the globals, OnStart looks the beats up once, and the later callbacks raise those that were
 * found. Without an open state the references test false and the callbacks do nothing.
 */
#include "runtime/tether/LuaLooper.h"

#include "base/Log.h"
#include "engine/scene/types/RegisterType.h"
#include "runtime/tether/vm/Vm.h"

namespace Tether {
namespace {

const Engine::RegisterType<LuaLooper, Engine::Behaviour> registered("LuaLooper");

template <class... Seconds>
void Raise(const LuaBaseRef& beat, Seconds... seconds) {
    if (beat)
        ScriptCallback<void(Seconds...)>{{beat}}(seconds...);
}

} // namespace

void LuaLooper::SetState(LuaState& state) {
    m_globals = state.Globals();
}

void LuaLooper::OnStart() {
    if (!m_globals)
        return;
    m_update = FindBeat("UpdateBeat");
    m_lateUpdate = FindBeat("LateUpdateBeat");
    m_fixedUpdate = FindBeat("FixedUpdateBeat");
}

void LuaLooper::OnFixedUpdate() {
    Raise(m_fixedUpdate, Engine::Time::FixedDelta());
}

void LuaLooper::OnUpdate() {
    // Stands outside Raise so that dropped references are released even when the scripts define no
    // UpdateBeat.
    if (Vm* vm = m_globals.Machine())
        vm->ReleaseDropped(vm->Main());
    Raise(m_update, Engine::Time::Delta(), Engine::Time::UnscaledDelta());
}

void LuaLooper::OnLateUpdate() {
    Raise(m_lateUpdate);
}

LuaBaseRef LuaLooper::FindBeat(const char* name) const {
    auto beat = m_globals.Get<LuaBaseRef>(name);
    if (!beat)
        Log::Warning("Lua table " + std::string(name) + " not exists");
    return beat;
}

} // namespace Tether
