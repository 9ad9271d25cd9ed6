/*
 * Takes one effect from load request to live instance and then drives it tick by tick. A finished
 * load passes through OnAssetLoaded and PostProcessAsset, which fill the part lists and then start
 * or hide the effect; from there LateTick moves the pose and steps the particles. Animators,
 * trails and material timers are handed a rate instead of being stepped. Disabling an effect puts
 * fresh copies in place of its lingering parts, so the same instance can play again. Scripts can
 * run in the middle of this, so a serial number tells whether a load was given up meanwhile.
 */
#include "game/render/effects/SfxPlayer.h"

#include "base/Log.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/strips/TrailRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "game/core/extensions/Hierarchy.h"
#include "game/filesystem/assets/AssetManager.h"
#include "game/render/effects/SfxManager.h"
#include "game/render/effects/StandIn.h"
#include "game/render/effects/components/AutoDestroyParticle.h"
#include "game/render/effects/components/AutoDestroyTrail.h"
#include "game/render/effects/components/ParticleRemainer.h"
#include "game/render/materials/MaterialCustomTimer.h"

#include <algorithm>
#include <memory>
#include <ranges>

namespace Game {
namespace {

/// Scripts may destroy any part of an instance, or write the lists.
template <class T>
auto Living(const std::vector<Handle<T>>& parts) {
    // The view is lazy and refers to the list: a handle is tested when the loop reaches it, so a
    // part destroyed earlier in the same loop is skipped.
    return parts | std::views::filter(&Handle<T>::operator bool);
}

// Decides how a system starts and ends. Local ones restart in Begin and vanish with the hidden
// object. World ones start at the first tick, are cleared by Hide, and alone may linger. Trailed
// ones restart at both points and are cleared by Hide.
enum class Group { World, Local, Trailed };

Group GroupOf(const ParticleSystem& system) {
    // Tested before the simulation space, so a world-space system with trails counts as Trailed
    // and does not linger.
    if (system.trails.enabled)
        return Group::Trailed;
    return system.main.simulationSpace == SimulationSpace::World ? Group::World : Group::Local;
}

void Extinguish(ParticleSystem& system) {
    system.Clear();
    system.Stop();
}

/// Takes the callbacks out first, since they may stop or replay the effect.
void RaiseOnce(Event<void(int)>& event, int id) {
    // A callback that is added while these run lands in the emptied event and waits for the next
    // raise.
    RaiseGuarded(std::exchange(event, {}), id);
}

/// Ends the particles and trails on a leaving object and below it, except those that are to linger.
void EndAllBut(const std::vector<Handle<Component>>& lingering, SceneObject& leaving) {
    const auto lingers = [&](Handle<Component> part) { return std::ranges::count(lingering, part) > 0; };
    for (const auto& system : leaving.GetComponentsInChildren<ParticleSystem>()) {
        if (!lingers(system))
            Extinguish(*system);
    }
    for (const auto& trail : leaving.GetComponentsInChildren<TrailRenderer>()) {
        if (!lingers(trail))
            trail->SetEnabled(false);
    }
}

// Gives each part once, systems before trails. With particles {A, A, B} and trails {T}, where A is
// in world space, B is local and all are active, the result is {A, T}.
std::vector<Handle<Component>> LingeringParts(const ParticleRemainer& remainer) {
    std::vector<Handle<Component>> parts;
    const auto add = [&](Handle<Component> part) {
        // What is hidden would show again once it is detached.
        if (part->Owner().IsActiveInHierarchy() && std::ranges::count(parts, part) == 0)
            parts.push_back(std::move(part));
    };
    for (const auto& system : Living(remainer.particles)) {
        if (GroupOf(*system) == Group::World)
            add(system);
    }
    for (const auto& trail : Living(remainer.trails))
        add(trail);
    return parts;
}

// The parts come from the remainer's two lists, so one that is not a particle system is a trail.
AutoDestroy& AddAutoDestroy(const Handle<Component>& part) {
    if (const auto system = part.As<ParticleSystem>()) {
        const auto added = part->Owner().AddComponent<AutoDestroyParticle>();
        added->particle = system;
        return *added;
    }
    const auto added = part->Owner().AddComponent<AutoDestroyTrail>();
    added->trail = part.As<TrailRenderer>();
    return *added;
}

/// The objects that leave the instance: those of the lingering parts that are inside it, less those that
/// leave anyway with an object above them. Parts outside have left with an earlier play.
std::vector<Handle<SceneObject>> LeavingObjects(const std::vector<Handle<Component>>& parts,
                                                const Handle<SceneObject>& instance) {
    std::vector<Handle<SceneObject>> leaving;
    if (!instance)
        return leaving;
    // With parts on A, on A's child B and on an unrelated C, the result is A and C, since B
    // travels with A.
    for (const auto& part : parts) {
        const Transform& at = part->GetTransform();
        // Parts that share an object do not rule each other out; the count below keeps that object
        // from being listed twice.
        const auto carries = [&](const Handle<Component>& other) {
            return &other->Owner() != &part->Owner() && at.IsChildOf(other->GetTransform());
        };
        const Handle<SceneObject> owner(&part->Owner());
        if (at.IsChildOf(instance->GetTransform()) && std::ranges::none_of(parts, carries) &&
            std::ranges::count(leaving, owner) == 0)
            leaving.push_back(owner);
    }
    return leaving;
}

// The lease is taken by path and held by the part itself, apart from the player's own request,
// which may be freed while the part still lingers.
void Linger(const Handle<Component>& part, float remainTime, float speed, const IAssetRequest* source) {
    AutoDestroy& end = AddAutoDestroy(part);
    end.remainTime = remainTime;
    end.speed = speed;
    if (source)
        end.effectTemplate = AssetLease::Take<Template>(source->path(), true);
    SfxManager::Instance()->RegisterAutoDestroyObject(end);
}

} // namespace

SfxPlayer::~SfxPlayer() {
    // An exception that left a destructor would end the program. ReleaseRes is not used here
    // because a virtual call in a destructor does not reach a derived override.
    Guarded([&] { DropInstanceAndTemplate(); });
}

void SfxPlayer::LoadRes() {
    if (m_loadState != LoadState::Released)
        return;
    // A script may have written the state while there was an instance.
    DropInstanceAndTemplate();
    m_loadState = LoadState::Loading;
    m_loadTimer = 0;

    const auto assets = AssetManager::Instance();
    // The local copy keeps the request alive through OnAssetLoaded, even if a script releases this
    // player there and empties m_request.
    const auto request = m_request = assets->LoadAssetAsync<Template>(resPath, nullptr);
    if (!request) {
        // A path that is loaded as another type gives no request, but has taken a reference.
        assets->UnloadAsset(resPath);
    } else if (request->isDone()) {
        OnAssetLoaded(*request);
    } else {
        // The weak pointer lets the player die while the load is pending. The serial guards
        // against reuse: a first load captures 1, a release makes it 2 and the next load 3, so the
        // first completion finds 1 != 3 and does nothing.
        request->onFinished += [weak = weak_from_this(), serial = m_loadSerial](IAssetRequest& finished) {
            if (const auto self = weak.lock(); self && self->m_loadSerial == serial)
                self->OnAssetLoaded(finished);
        };
    }
}

// Speed, layer name, pose, lifeTime and the events are left as they are, so whoever reuses the
// player has to set them.
void SfxPlayer::ReleaseRes() {
    m_loadState = LoadState::Released;
    particleSystemArray.clear();
    animatorArray.clear();
    trailRendererArray.clear();
    trailRendererTimeArray.clear();
    matCustomTimerArray.clear();
    remainer = nullptr;
    parent = nullptr;
    target = nullptr;
    DropInstanceAndTemplate();
}

bool SfxPlayer::IsBroken() const {
    // OnAssetLoaded leaves this state only when it succeeds, so a finished request that is still
    // Loading has produced nothing.
    if (m_loadState == LoadState::Loading)
        return !m_request || m_request->isDone() || m_request->hasError();
    return m_loadState != LoadState::Released && !sfxObj;
}

bool SfxPlayer::LateTick(float fDeltaTime, float timeScale) {
    if (m_timeScale != timeScale) {
        m_timeScale = timeScale;
        ApplySpeeds();
    }
    // For example, speed 1.5, a frame of 0.02 s and a time scale of 0.5 give a step of 0.015.
    const float step = m_speed * fDeltaTime * m_timeScale;
    if (m_loadState == LoadState::Loading)
        m_loadTimer += step;
    if (!sfxObj)
        return m_loadState == LoadState::Loading;

    if (sfxObj->IsActiveInHierarchy())
        lifeTime += step;
    // The pose has to be current before the trails are cleared and enabled, or they would draw a
    // streak from the old place to the new one.
    SyncTransform();
    if (m_isStarting) {
        for (const auto& trail : Living(trailRendererArray)) {
            trail->Clear();
            trail->SetEnabled(true);
        }
    }
    StepParticles(step);
    // Cleared only after StepParticles, which reads it to tell a start from an ordinary step.
    m_isStarting = false;
    return true;
}

void SfxPlayer::Stop() {
    RaiseOnce(OnStop, ID);
}

void SfxPlayer::SetSpeed(float speed) {
    m_speed = speed;
    ApplySpeeds();
}

// Begin and Hide set this too, so the value follows the start or end of a play.
void SfxPlayer::SetVisible(bool visible) {
    m_visible = visible;
    if (sfxObj && sfxObj->IsActiveSelf() != visible)
        sfxObj->SetActive(visible);
}

void SfxPlayer::SetLayerName(std::string name) {
    if (name == m_layerName)
        return;
    m_layerName = std::move(name);
    ApplyLayer();
}

void SfxPlayer::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Without an instance only the flag is kept, and PostProcessAsset acts on it once the load is
    // done.
    if (!sfxObj)
        return;
    if (enabled) {
        Begin();
    } else {
        // Has to come before Hide, which deactivates the parts and clears the world systems;
        // LingeringParts accepts only parts that are still active. Hide then works on the copies
        // that have replaced them.
        LeaveRemainsBehind();
        Hide();
    }
}

// With an unrotated, unscaled parent at (10, 0, 0), local (1, 0, 0) gives world (11, 0, 0).
// Without a parent the two are equal.
void SfxPlayer::SetLocalPosition(Vector3 position) {
    m_localPosition = position;
    m_worldPosition = parent ? parent->TransformPoint(position) : position;
}

void SfxPlayer::SetWorldPosition(Vector3 position) {
    m_worldPosition = position;
    m_localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

void SfxPlayer::SetLocalRotation(Quaternion rotation) {
    m_localRotation = rotation;
    m_worldRotation = parent ? parent->Rotation() * rotation : rotation;
}

void SfxPlayer::SetWorldRotation(Quaternion rotation) {
    m_worldRotation = rotation;
    // The inverse goes on the left, so that parent rotation * local rotation gives the world
    // rotation back.
    m_localRotation = parent ? parent->Rotation().Inverse() * rotation : rotation;
}

void SfxPlayer::CollectParts(SceneObject& instance) {
    particleSystemArray = instance.GetComponentsInChildren<ParticleSystem>();
    animatorArray = instance.GetComponentsInChildren<Animator>();
    trailRendererArray = instance.GetComponentsInChildren<TrailRenderer>();
    matCustomTimerArray = instance.GetComponentsInChildren<MaterialCustomTimer>();
    remainer = instance.GetComponentInChildren<ParticleRemainer>();
    // Read before ApplySpeeds overwrites the trails' times, and paired with trailRendererArray by
    // index.
    trailRendererTimeArray.clear();
    for (const auto& trail : trailRendererArray)
        trailRendererTimeArray.push_back(trail->time);
}

// Handles are replaced in place, so trailRendererArray keeps its order and still matches
// trailRendererTimeArray.
void SfxPlayer::SwapParts(const StandIn& standIn) {
    // The part that lingers may be on the instance's own root.
    standIn.Swap(sfxObj);
    standIn.Swap(sfxTrans);
    standIn.Swap(particleSystemArray);
    standIn.Swap(animatorArray);
    standIn.Swap(trailRendererArray);
    standIn.Swap(matCustomTimerArray);
    standIn.Swap(remainer);
    // The remainer has been swapped by now, so if it left too, these are the lists of its copy.
    // Pointing them at the copies lets the next play leave remains again.
    if (remainer) {
        standIn.Swap(remainer->particles);
        standIn.Swap(remainer->trails);
    }
}

void SfxPlayer::SyncTransform() {
    using enum e_SfxLinkType;
    // Position goes first because the look direction below starts from it. An unlinked effect, or
    // one whose parent is gone, keeps its last world pose.
    if (parent && (linkType == PosRotate || linkType == PosOnly))
        m_worldPosition = parent->TransformPoint(m_localPosition);
    if (parent && (linkType == PosRotate || linkType == RotOnly)) {
        m_worldRotation = target ? Quaternion::LookRotation(target->Position() - m_worldPosition)
                                 : parent->Rotation() * m_localRotation;
    }
    if (sfxTrans) {
        sfxTrans->SetPosition(m_worldPosition);
        sfxTrans->SetRotation(m_worldRotation);
    }
}

void SfxPlayer::OnAssetLoaded(IAssetRequest& request) {
    const auto source = request.asset<Template>();
    if (request.hasError() || !source)
        return Log::Error("Load Sfx Failed:" + request.path() + " -> " + request.error());

    // The instance's own scripts run here, and may release this player or destroy their object.
    const unsigned serial = m_loadSerial;
    const auto instance = Instantiate(source->Root());
    // A changed serial means the player was released during Instantiate. Storing the instance then
    // would give a released player an object that nobody asked for.
    if (serial != m_loadSerial)
        return Destroy(instance);
    // Set even when the instance has destroyed itself; IsBroken then reports a loaded player
    // without an object.
    m_loadState = LoadState::Loaded;
    sfxObj = instance;
    if (!instance)
        return;
    sfxTrans = instance->GetTransform();
    ApplyLayer();
    KeepAcrossScenes(*instance);
    if (sfxObj)
        PostProcessAsset();
}

// Trails stay off until the first tick has placed the effect. Begin and Hide change the object's
// active state, which can run scripts, so the instance is tested again before OnResReady.
void SfxPlayer::PostProcessAsset() {
    CollectParts(*sfxObj);
    SyncTransform();
    CatchUpWithLoad();
    for (const auto& trail : Living(trailRendererArray))
        trail->SetEnabled(false);

    // An effect that was parked while it loaded was never seen, so nothing of it lingers.
    if (m_enabled)
        Begin();
    else
        Hide();
    if (sfxObj)
        RaiseOnce(OnResReady, ID);
}

void SfxPlayer::CatchUpWithLoad() {
    for (const auto& system : Living(particleSystemArray))
        system->Restart(m_loadTimer);
    for (const auto& animator : Living(animatorArray)) {
        // Skips what would have played during the load: after 0.3 scaled seconds of loading, the
        // animator is set to 0.3.
        animator->Seek(m_loadTimer);
        animator->speed = m_speed;
    }
}

void SfxPlayer::DropInstanceAndTemplate() {
    // Raised first, so a completion still on its way is already stale. The members below are
    // emptied before their contents are given up, so a nested call finds nothing to free twice.
    ++m_loadSerial;
    sfxTrans = nullptr;
    Destroy(std::exchange(sfxObj, nullptr));
    if (const auto request = std::exchange(m_request, nullptr))
        AssetManager::Instance()->m_factory.FreeAssetRequest(*request);
}

void SfxPlayer::Begin() {
    // Placed before it is shown, so that it does not appear at the pose of an earlier play.
    SyncTransform();
    SetVisible(true);
    m_isStarting = true;
    // World systems are left to StepParticles, which starts them at the first tick.
    for (const auto& system : Living(particleSystemArray)) {
        if (GroupOf(*system) != Group::World)
            system->Restart();
    }
}

// Local particles disappear with the object. The rest are cleared and the trails disabled, so that
// the next play does not show leftovers; LateTick enables the trails again.
void SfxPlayer::Hide() {
    SetVisible(false);
    for (const auto& trail : Living(trailRendererArray))
        trail->SetEnabled(false);
    for (const auto& system : Living(particleSystemArray)) {
        if (GroupOf(*system) != Group::Local)
            Extinguish(*system);
    }
}

void SfxPlayer::LeaveRemainsBehind() {
    if (!remainer)
        return;
    // The countdown multiplies by this speed, so 0 would never end and counts as 1. A remainTime
    // of 0.5 at speed 2 lasts 0.25 s of game time.
    const float remainTime = remainer->remainTime, speed = m_speed == 0 ? 1 : m_speed;
    // Held locally, as are the parts, because scripts that run further down may release the
    // player.
    const auto source = m_request;
    const auto parts = LingeringParts(*remainer);
    // Every handle is pointed at the stand-ins before any of their scripts runs.
    std::vector<std::unique_ptr<StandIn>> standIns;
    // The list of leaving objects is complete before the loop starts, so SwapParts may repoint
    // sfxObj inside it.
    for (const auto& leaving : LeavingObjects(parts, sfxObj)) {
        // The copy has to be made before EndAllBut and Linger touch the original. Otherwise it
        // would start with disabled trails, or carry an AutoDestroy that removes it from the
        // running effect.
        SwapParts(*standIns.emplace_back(std::make_unique<StandIn>(*leaving)));
        EndAllBut(parts, *leaving);
    }
    for (const auto& part : parts)
        Linger(part, remainTime, speed, source.get());
    // The scripts on the stand-ins may do anything to this player, so they come last.
    for (const auto& standIn : standIns)
        standIn->TakePlace();
}

// The misses of all the systems overlap, where stepping them one after the other would meet them one by one.
void SfxPlayer::StepParticles(float step) {
    for (const auto& system : Living(particleSystemArray))
        system->Prefetch();
    // On the first tick lifeTime already includes this step, so Restart(lifeTime) stands in for
    // Advance. A new play with a step of 0.02 restarts at 0.02.
    for (const auto& system : Living(particleSystemArray)) {
        // These leave marks in the world, so they start only now that the effect is in its place.
        if (m_isStarting && GroupOf(*system) != Group::Local)
            system->Restart(lifeTime);
        else
            system->Advance(step);
    }
}

void SfxPlayer::ApplySpeeds() {
    if (!sfxObj)
        return;
    const float rate = m_timeScale * m_speed;
    for (const auto& animator : Living(animatorArray))
        animator->speed = rate;
    // Scripts may have changed one list's length. The loop goes by index, not through Living,
    // because a skipped handle must not shift the pairing with the times.
    const std::size_t trails = std::min(trailRendererArray.size(), trailRendererTimeArray.size());
    for (std::size_t index = 0; index < trails; ++index) {
        // A trail of 0.6 s at rate 2 gets 0.3 s. At rate 0 the time is infinite, so a paused trail
        // does not fade and nothing is divided by zero.
        if (const auto& trail = trailRendererArray[index])
            trail->time =
                rate == 0 ? std::numeric_limits<float>::infinity() : trailRendererTimeArray[index] / rate;
    }
    for (const auto& timer : Living(matCustomTimerArray))
        timer->SetSpeed(rate);
}

// Called both on a name change and after instantiation, so a name set during the load still takes
// effect.
void SfxPlayer::ApplyLayer() {
    if (!sfxObj || m_layerName.empty())
        return;
    if (const int layer = Layers::Find(m_layerName); layer >= 0)
        SetLayer(*sfxObj, layer);
    else
        Log::Error("The effect " + resPath + " asks for the unknown layer " + m_layerName);
}

} // namespace Game
