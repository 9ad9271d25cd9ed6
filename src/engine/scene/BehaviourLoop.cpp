#include "engine/scene/BehaviourLoop.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"

namespace Engine {

/// A behaviour that leaves turns its slot into a gap, so that a pass can go on while the list changes. A pass
/// reads only `behaviours`; `asides` lets the list renumber its members without touching them.
struct BehaviourLoop::PassList {
    std::vector<Behaviour*> behaviours;
    std::vector<Behaviour::Aside*> asides;
    bool hasGaps = false;
};

BehaviourLoop::PassList& BehaviourLoop::ListOf(int pass) {
    return NeverDestroyed<std::array<PassList, Behaviour::PassCount>>()[pass];
}

void BehaviourLoop::RunStarts() {
    const auto& behaviours = ListOf(Behaviour::Start).behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (Behaviour* behaviour = behaviours[i]) {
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
    const auto& behaviours = ListOf(pass).behaviours;
    for (std::size_t i = 0, count = behaviours.size(); i < count; ++i) {
        if (Behaviour* behaviour = behaviours[i])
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
    Behaviour::Aside& aside = behaviour.GetAside();
    for (int pass = 0; pass < Behaviour::PassCount; ++pass) {
        if (behaviour.m_started != (pass == Behaviour::Start)) {
            PassList& list = ListOf(pass);
            aside.slots[pass] = static_cast<int>(list.behaviours.size());
            list.behaviours.push_back(&behaviour);
            list.asides.push_back(&aside);
        }
    }
}

void BehaviourLoop::Leave(Behaviour& behaviour) {
    for (int pass = 0; pass < Behaviour::PassCount; ++pass)
        Leave(behaviour, static_cast<Behaviour::Pass>(pass));
}

void BehaviourLoop::Leave(Behaviour& behaviour, Behaviour::Pass pass) {
    if (const int slot = std::exchange(behaviour.GetAside().slots[pass], -1); slot >= 0) {
        PassList& list = ListOf(pass);
        list.behaviours[slot] = nullptr;
        list.asides[slot] = nullptr;
        list.hasGaps = true;
    }
}

// Those before the first gap keep their places, and none of the behaviours is touched.
void BehaviourLoop::Compact(Behaviour::Pass pass) {
    PassList& list = ListOf(pass);
    if (!std::exchange(list.hasGaps, false))
        return;
    const std::size_t count = list.behaviours.size();
    std::size_t kept = std::ranges::find(list.behaviours, nullptr) - list.behaviours.begin();
    for (std::size_t i = kept; i < count; ++i) {
        if (list.behaviours[i]) {
            list.behaviours[kept] = list.behaviours[i];
            list.asides[kept] = list.asides[i];
            list.asides[kept]->slots[pass] = static_cast<int>(kept);
            ++kept;
        }
    }
    list.behaviours.resize(kept);
    list.asides.resize(kept);
}

} // namespace Engine
