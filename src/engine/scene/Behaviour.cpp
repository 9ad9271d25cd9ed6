#include "engine/scene/Behaviour.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/Sanitizers.h"
#include "base/text/Format.h"
#include "engine/scene/BehaviourLoop.h"
#include "engine/scene/routines/RoutineRunner.h"
#include "engine/scene/types/RegisterType.h"

#include <deque>
#include <memory_resource>

namespace Engine {
namespace {

const RegisterType<Behaviour, Component> registered("Behaviour");

std::pmr::memory_resource& Pool() {
#ifdef TIDEWAKE_ADDRESS_SANITIZER
    // A pool would hide stale pointers from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    struct BehaviourPool : std::pmr::unsynchronized_pool_resource {};
    return NeverDestroyed<BehaviourPool>();
#endif
}

// A deque, so that a reference to an entry outlives the making of further behaviours.
template <class Aside>
struct Asides {
    std::deque<Aside> entries;
    std::vector<std::uint32_t> vacant;
};

} // namespace

// With its list places and routines aside, a behaviour with an int of its own takes 48 bytes, so that a pass
// over very many brings in little more memory than the fields that their calls use.
static_assert(sizeof(Behaviour) <= 48);

Behaviour::Behaviour() {
    auto& asides = NeverDestroyed<Asides<Aside>>();
    if (asides.vacant.empty()) {
        if (asides.entries.size() == kMostAsides)
            throw StateError(Format("there can be no more than {0} behaviours", kMostAsides));
        m_aside = static_cast<std::uint32_t>(asides.entries.size());
        asides.entries.emplace_back();
    } else {
        m_aside = asides.vacant.back();
        asides.vacant.pop_back();
    }
}

Behaviour::~Behaviour() {
    auto& asides = NeverDestroyed<Asides<Aside>>();
    asides.entries[m_aside] = {};
    asides.vacant.push_back(m_aside);
}

Behaviour::Aside& Behaviour::GetAside() const {
    return NeverDestroyed<Asides<Aside>>().entries[m_aside];
}

void* Behaviour::operator new(std::size_t size) {
    return Pool().allocate(size);
}

void Behaviour::operator delete(void* memory, std::size_t size) {
    Pool().deallocate(memory, size);
}

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
    type.Property<&Behaviour::IsEnabled, &Behaviour::SetEnabled>("enabled");
}

void Behaviour::SetEnabled(bool enabled) {
    m_enabled = enabled;
    RefreshLifecycle();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (IsDying() || !Owner().IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on " + Name() + ", which is inactive or destroyed");
        return {};
    }
    std::vector<RoutineHandle>& routines = GetAside().routines;
    std::erase_if(routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    // Listed before its first step, which may already stop it.
    const RoutineHandle handle = routines.emplace_back(RoutineRunner::Add(std::move(routine)));
    RoutineRunner::Begin(handle);
    return handle;
}

void Behaviour::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(GetAside().routines, {}))
        routine.Stop();
}

void Behaviour::OnFixedUpdate() {
    BehaviourLoop::Leave(*this, FixedUpdate);
}

void Behaviour::OnUpdate() {
    BehaviourLoop::Leave(*this, Update);
}

void Behaviour::OnLateUpdate() {
    BehaviourLoop::Leave(*this, LateUpdate);
}

// Every callback may change the flags again, so each step reads them anew.
void Behaviour::RefreshLifecycle() {
    const auto isLive = [this] { return !IsDying() && Owner().IsActiveInHierarchy(); };
    if (m_life == Life::Added && isLive()) {
        m_life = Life::Creating;
        Guarded([this] { OnCreate(); });
        if (m_life == Life::Creating)
            m_life = Life::Created;
    }
    if (!isLive())
        StopAllRoutines();

    const bool running = m_life == Life::Created && m_enabled && isLive();
    if (m_running == running)
        return;
    m_running = running;
    if (running) {
        BehaviourLoop::Enter(*this);
        Guarded([this] { OnEnable(); });
    } else {
        BehaviourLoop::Leave(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Behaviour::Finish() {
    const Life life = m_life;
    m_life = Life::Finished;
    if (life == Life::Creating || life == Life::Created)
        Guarded([this] { OnDestroy(); });
}

} // namespace Engine
