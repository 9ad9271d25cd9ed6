#include "engine/scene/BehaviourLoop.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"

namespace Engine {
namespace {

/// A behaviour that leaves turns its slot into a gap, so that a pass can go on while the list changes.
struct PassList {
    std::vector<Behaviour*> slots;
    bool hasGaps = false;
};

PassList& ListOf(int pass) {
    return NeverDestroyed<std::array<PassList, 4>>()[pass];
}

} // namespace

void BehaviourLoop::RunStarts() {
    const auto& slots = ListOf(Behaviour::Start).slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (Behaviour* behaviour = slots[i]) {
            Leave(*behaviour, Behaviour::Start);
            behaviour->m_started = true;
            Enter(*behaviour);
            Guarded([&] { behaviour->OnStart(); });
        }
    }
    Compact(Behaviour::Start);
}

template <void (Behaviour::*call)()>
void BehaviourLoop::Run(Behaviour::Pass pass) {
    const auto& slots = ListOf(pass).slots;
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        if (Behaviour* behaviour = slots[i])
            Guarded([&] { (behaviour->*call)(); });
    }
    Compact(pass);
}

void BehaviourLoop::RunFixedUpdates() {
    Run<&Behaviour::OnFixedUpdate>(Behaviour::FixedUpdate);
}

void BehaviourLoop::RunUpdates() {
    Run<&Behaviour::OnUpdate>(Behaviour::Update);
}

void BehaviourLoop::RunLateUpdates() {
    Run<&Behaviour::OnLateUpdate>(Behaviour::LateUpdate);
}

template <class Call>
void BehaviourLoop::NotifyAll(Call call) {
    for (const Handle<Behaviour>& behaviour : SceneObject::FindAllOfType<Behaviour>()) {
        if (behaviour)
            Guarded([&] { call(*behaviour); });
    }
}

void BehaviourLoop::NotifyPause(bool paused) {
    NotifyAll([&](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void BehaviourLoop::NotifyFocus(bool focused) {
    NotifyAll([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void BehaviourLoop::NotifyQuit() {
    NotifyAll([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void BehaviourLoop::Enter(Behaviour& behaviour) {
    for (int pass = 0; pass < Behaviour::PassCount; ++pass) {
        if (behaviour.m_started != (pass == Behaviour::Start)) {
            auto& slots = ListOf(pass).slots;
            behaviour.m_slots[pass] = static_cast<int>(slots.size());
            slots.push_back(&behaviour);
        }
    }
}

void BehaviourLoop::Leave(Behaviour& behaviour) {
    for (int pass = 0; pass < Behaviour::PassCount; ++pass)
        Leave(behaviour, static_cast<Behaviour::Pass>(pass));
}

void BehaviourLoop::Leave(Behaviour& behaviour, Behaviour::Pass pass) {
    if (const int slot = std::exchange(behaviour.m_slots[pass], -1); slot >= 0) {
        ListOf(pass).slots[slot] = nullptr;
        ListOf(pass).hasGaps = true;
    }
}

void BehaviourLoop::Compact(Behaviour::Pass pass) {
    PassList& list = ListOf(pass);
    if (!std::exchange(list.hasGaps, false))
        return;
    std::erase(list.slots, nullptr);
    for (std::size_t i = 0; i < list.slots.size(); ++i)
        list.slots[i]->m_slots[pass] = static_cast<int>(i);
}

} // namespace Engine
