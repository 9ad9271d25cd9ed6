/*
 * Runs an entity as parallel parts, such as physics, animation and ornaments, which the
 * behaviour's callbacks drive in turn. Loading a model ends in a callback that places it, finds
 * its animator and collider, and binds either the animator or a player around it; animation
 * requests made earlier wait in a slot until then. Ornaments and effects are clones taken from
 * per-path queues, hung on a transform and parked again after use. Each clone, shown or parked,
 * stands for one reference on its asset, so whoever drops a clone also unloads its path once.
 */
#include "game/gameplay/entity/CommonEntityController.h"

#include "engine/assets/Template.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/log/CLogger.h"
#include "game/gameplay/fish/EntityResInfo.h"

namespace Game {
namespace {

constexpr float kEasingFramesPerSecond = 60;
// Squared, so about 0.032 units.
constexpr float kSnapSqrDistance = 0.001f;
constexpr float kSnapDegrees = 1;
constexpr float kSamePlaceSqrDistance = 1e-10f;
// The ray starts 10 above the position and is 100 long, so it reaches ground down to 90 below it.
constexpr Vector3 kGroundRayLift{0, 10, 0};
constexpr float kGroundRayLength = 100;
constexpr const char* kGroundLayer = "WorldGroundCollider";

const RegisterType<CommonEntityController, Behaviour> registered("CommonEntityController");

} // namespace

void CommonEntityController::Describe(TypeBuilder<CommonEntityController>& type) {
    type.Field<&CommonEntityController::syncSpeed>("syncSpeed")
        .Field<&CommonEntityController::boxCollider>("boxCollider");
}

void CommonEntityController::OnCreate() {
    // Kept before the parts start, because placing a loaded model dereferences it.
    _trans = &GetTransform();
    InitPhysics();
    InitResource();
    InitAnimation();
    InitDisplay();
    InitInput();
    InitSFX();
    InitOrnament();
}

void CommonEntityController::OnEnable() {
    EnablePhysics();
    EnableResource();
    EnableAnimation();
    EnableDisplay();
    EnableInput();
    EnableSFX();
    EnableOrnament();
}

void CommonEntityController::OnDisable() {
    DisablePhysics();
    DisableResource();
    DisableAnimation();
    DisableDisplay();
    DisableInput();
    DisableSFX();
    DisableOrnament();
}

void CommonEntityController::OnUpdate() {
    const float delta = Time::Delta();
    UpdatePhysics(delta);
    UpdateResource(delta);
    UpdateAnimation(delta);
    UpdateDisplay(delta);
    UpdateInput(delta);
    UpdateSFX(delta);
    UpdateOrnament(delta);
}

void CommonEntityController::OnLateUpdate() {
    const float delta = Time::Delta();
    LateUpdatePhysics(delta);
    LateUpdateResource(delta);
    LateUpdateAnimation(delta);
    LateUpdateDisplay(delta);
    LateUpdateInput(delta);
    LateUpdateSFX(delta);
    LateUpdateOrnament(delta);
}

// Parts go in the reverse of the order they start in. Ornaments and effects may hang on the model,
// and the player drives its animator, so they are done with before DisposeResource destroys it.
void CommonEntityController::Dispose() {
    DisposeOrnament();
    DisposeSFX();
    DisposeInput();
    DisposeDisplay();
    DisposeAnimation();
    DisposeResource();
    DisposePhysics();
}

// Physics

void CommonEntityController::InitPhysics() {
    pos = {};
    _lastPos = {};
    rot = {};
    CheckOnTheGround();
}

void CommonEntityController::CheckOnTheGround() {
    const Ray ray{pos + kGroundRayLift, {0, -1, 0}};
    isOnTheGround = Collider::RaycastLayers(ray, kGroundRayLength, Layers::Mask(kGroundLayer)).has_value();
}

// Within about 0.00001 units of the origin no ray is cast and the last answer stands.
void CommonEntityController::LateUpdatePhysics(float) {
    // `_lastPos` keeps the origin on purpose: scripts rely on a fresh check in every frame away from it.
    if ((pos - _lastPos).SqrMagnitude() >= kSamePlaceSqrDistance)
        CheckOnTheGround();
}

// Display

void CommonEntityController::Sync() {
    // Jumps to the target pose at once, where UpdateDisplay eases towards it.
    GetTransform().SetPosition(pos);
    GetTransform().SetRotation(rot);
}

void CommonEntityController::UpdateDisplay(float deltaTime) {
    // `syncSpeed` is the share of the gap closed in a frame at 60 frames per second: at 0.1, a
    // frame of 1/60 second closes 0.1 of it and one of 1/30 second 0.2.
    const float share = deltaTime * kEasingFramesPerSecond * syncSpeed;
    Transform& transform = GetTransform();
    const Vector3 eased = Math::Lerp(transform.Position(), pos, share);
    // Closing a share of the gap at a time would never quite arrive, so the last stretch is taken
    // in one step.
    transform.SetPosition((pos - eased).SqrMagnitude() < kSnapSqrDistance ? pos : eased);

    const Quaternion turned = Quaternion::Slerp(transform.Rotation(), rot, share);
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
    // a dot product rounded above 1 out of `acos`, which would give NaN.
    const float closeness = std::min(std::abs(Quaternion::Dot(turned, rot)), 1.0f);
    // The angle between the rotations is twice the `acos` of their dot product, so the snap begins
    // at a dot of about 0.99996. The first test just spares the `acos` for rotations that are all
    // but equal.
    const bool arrived = closeness > 0.999999f || 2 * std::acos(closeness) * Math::kRadToDeg < kSnapDegrees;
    transform.SetRotation(arrived ? rot : turned);
}

// Animation

void CommonEntityController::PlayAnimationWithAnimPlayer(const std::string& animPath,
                                                         const std::string& animPathExt, float transitionTime,
                                                         bool replaySelf, float startTime) {
    // One request at most waits for a player, and a later one replaces it. Once there is a player,
    // a request still waiting is older than this one and is dropped, or the next update would play
    // it over the new one.
    const AnimToBePlayedByPlayer request{true, animPath, animPathExt, transitionTime, replaySelf, startTime};
    if (_animPlayer) {
        _animToBePlayedByPlayer = {};
        PushPlayerRequest(request);
    } else {
        _animToBePlayedByPlayer = request;
    }
}

void CommonEntityController::PlayAnimationWithAnimator(int stateHashName, float normalizedTransitionDuration,
                                                       int layer, float normalizedTimeOffset,
                                                       float normalizedTransitionTime) {
    // A player and direct cross-fades exclude each other on one entity. Before a model is bound
    // neither exists, so the request is accepted and waits.
    if (_animPlayer) {
        CLogger::LogError("Failed to play animation with animator. The entity has an AnimationPlayer.");
        return;
    }
    const AnimToBePlayedByAnimator request{true,  stateHashName,        normalizedTransitionDuration,
                                           layer, normalizedTimeOffset, normalizedTransitionTime};
    if (_animator) {
        _animToBePlayedByAnimator = {};
        CrossFade(*_animator, request);
    } else {
        _animToBePlayedByAnimator = request;
    }
}

// Gives none while a player exists, in line with PlayAnimationWithAnimator, which refuses then.
Handle<Animator> CommonEntityController::GetAnimator() const {
    return _animPlayer ? nullptr : _animator;
}

void CommonEntityController::UpdateAnimation(float deltaTime) {
    if (_animPlayer) {
        // The local copy keeps the player alive through its own tick, even if something called
        // from there clears `_animPlayer`; the member is therefore tested again before the waiting
        // request is pushed.
        const std::shared_ptr<AnimationPlayer> player = _animPlayer;
        player->Tick(deltaTime);
        if (_animToBePlayedByPlayer.isValid && _animPlayer)
            PushPlayerRequest(std::exchange(_animToBePlayedByPlayer, {}));
    } else if (_animator && _animToBePlayedByAnimator.isValid) {
        // The slot is emptied as the request is handed over, so it plays once.
        CrossFade(*_animator, std::exchange(_animToBePlayedByAnimator, {}));
    }
}

void CommonEntityController::DisposeAnimation() {
    // The member is cleared before the player's own Dispose runs, so code called from there finds
    // no player to use or dispose again.
    if (const std::shared_ptr<AnimationPlayer> player = std::exchange(_animPlayer, nullptr))
        player->Dispose();
}

void CommonEntityController::PushPlayerRequest(const AnimToBePlayedByPlayer& request) {
    if (request.animPathExt.empty())
        _animPlayer->PushAnimQuestAsync(request.animPath, request.transitionTime, request.replaySelf,
                                        request.startTime);
    else
        _animPlayer->PushAnimQuestAsyncWithExt(request.animPath, request.animPathExt, request.transitionTime,
                                               request.replaySelf, request.startTime);
}

void CommonEntityController::CrossFade(Animator& animator, const AnimToBePlayedByAnimator& request) const {
    animator.CrossFade(request.stateHashName, request.normalizedTransitionDuration, request.layer,
                       request.normalizedTimeOffset, request.normalizedTransitionTime);
}

// Resource

void CommonEntityController::LoadMainPrefab(const std::string& path, bool createAnimPlayer, bool async) {
    if (path.empty())
        return;
    // A copy, as the argument may refer to a string that the teardown below changes, such as
    // `mainPrefabPath`.
    const std::string wanted = path;
    if (mainPrefab) {
        // Ornaments and effects may hang on the model's transforms. Hiding them clears their
        // parent and parks them, where otherwise they would be destroyed along with the model.
        HideAllOrnaments(false);
        StopAllSFX();
        // The handle is cleared before the destruction, and the loop looks again in case something
        // called meanwhile has set a new model.
        while (mainPrefab)
            DestroyImmediate(std::exchange(mainPrefab, nullptr));
    }
    // Comes after the destruction, so that the model does not outlive the hold on its asset.
    UnloadMainPrefab();
    // The old player would go on ticking an animator that is gone.
    DisposeAnimation();
    _animator = nullptr;

    // Stored before the load starts, because BindAnimation reads it once the load completes.
    _createAnimPlayer = createAnimPlayer;
    const auto stillWanted = [this] { return !IsDying() && IsAlive(); };
    // The completion holds a handle, not `this`, so a load that ends after the entity is gone does
    // nothing.
    m_model.Load(wanted, async, stillWanted, mainPrefabPath, [self = Handle<CommonEntityController>(this)] {
        if (self)
            self->OnMainPrefabLoaded();
    });
}

void CommonEntityController::UnloadMainPrefab() {
    m_model.Release(mainPrefabPath);
}

// Drops the handles into the model, destroys it, and gives its asset back last.
void CommonEntityController::DisposeResource() {
    boxCollider = nullptr;
    _colliderCallbackComp = nullptr;
    _animator = nullptr;
    while (mainPrefab)
        DestroyImmediate(std::exchange(mainPrefab, nullptr));
    UnloadMainPrefab();
}

void CommonEntityController::OnMainPrefabLoaded() {
    // When nothing could be placed, the entity stays without a model and `onMainPrefabLoaded` is
    // not called.
    const Handle<SceneObject> model = m_model.Place(*_trans);
    if (!model)
        return;
    mainPrefab = model;
    Handle<Animator> animator;
    FindModelParts(animator);
    BindAnimation(animator);
    // Called last, so a listener finds the model's parts and animation bound and can play at once.
    if (onMainPrefabLoaded)
        onMainPrefabLoaded(this);
}

void CommonEntityController::FindModelParts(Handle<Animator>& animator) {
    const auto info = mainPrefab->GetComponent<EntityResInfo>();
    // An animator named by the model's info component goes before one found by searching its
    // children.
    animator = info && info->animator ? info->animator : mainPrefab->GetComponentInChildren<Animator>();
    if (!info)
        return;
    boxCollider = info->boxcollider;
    _colliderCallbackComp = info->ColliderCallback;
    if (_colliderCallbackComp) {
        // The callback belongs to the model's component, so it holds a handle and checks that the
        // entity still exists when a click comes.
        _colliderCallbackComp->OnColliderCallBack +=
            [self = Handle<CommonEntityController>(this)](Vector3 point) {
                if (self)
                    self->OnClickCollider(point);
            };
    }
}

// Sets either `_animator` or `_animPlayer`, never both, and a model without an animator leaves
// both unset, so requests go on waiting.
void CommonEntityController::BindAnimation(const Handle<Animator>& animator) {
    if (!_createAnimPlayer) {
        _animator = animator;
    } else if (animator) {
        // The player is named by the path from its last slash on, slash included: "a/b/c" gives
        // "/c", while a path without a slash is used whole.
        const std::size_t slash = mainPrefabPath.rfind('/');
        _animPlayer = std::make_shared<AnimationPlayer>(
            animator, slash == std::string::npos ? mainPrefabPath : mainPrefabPath.substr(slash));
    }
}

void CommonEntityController::OnClickCollider(Vector3 point) {
    // The listener is read at each click, so it may be set or changed after the model has loaded.
    if (onClickCollider)
        onClickCollider(point);
}

// Per-path queues

Handle<SceneObject> CommonEntityController::Fetch(Queues& queues, const std::string& path) {
    // Takes the oldest live clone parked under the path, or else loads the asset and clones it.
    // The load's reference then goes with the clone through use and parking.
    if (path.empty())
        return nullptr;
    std::deque<Handle<SceneObject>>& queue = queues[path];
    while (!queue.empty()) {
        const Handle<SceneObject> parked = queue.front();
        queue.pop_front();
        if (parked)
            return parked;
        // Destroyed under the entity: its reference would otherwise keep the asset loaded.
        AssetManager::Instance()->UnloadAsset(path);
    }
    const auto request = AssetManager::Instance()->LoadAsset<Template>(path);
    if (!request)
        return nullptr;
    if (request->hasError()) {
        CLogger::LogError(request->error());
        return nullptr;
    }
    const auto asset = request->asset<Template>();
    const Handle<SceneObject> clone = asset ? Instantiate(asset->Root()) : nullptr;
    // No clone was made to carry the reference the load took, so it goes back here.
    if (!clone) {
        AssetManager::Instance()->UnloadAsset(path);
        return nullptr;
    }
    // A parked clone has no parent to carry it through a scene change, so it must be kept by
    // itself.
    KeepAcrossScenes(*clone);
    return clone;
}

void CommonEntityController::Recycle(Queues& queues, const std::string& path,
                                     const Handle<SceneObject>& obj) {
    // A handle to a destroyed clone is queued as well, since its entry still stands for a
    // reference to give back.
    if (!path.empty())
        queues[path].push_back(obj);
}

void CommonEntityController::DestroyQueue(std::deque<Handle<SceneObject>>& queue, const std::string& path) {
    // The queue is emptied before anything is destroyed, so code called on the way finds no
    // half-walked queue. Each entry unloads once, live or not: three entries, one of them already
    // destroyed, make two destructions and three unloads.
    for (const Handle<SceneObject>& parked : std::exchange(queue, {})) {
        if (parked)
            DestroyImmediate(parked);
        AssetManager::Instance()->UnloadAsset(path);
    }
}

Handle<Transform> CommonEntityController::HandleOf(const Handle<Transform>& root,
                                                   const std::string& path) const {
    // An empty path means the root itself. Without a root the result is null, and the clone is
    // hung without a parent.
    if (!root || path.empty())
        return root;
    return root->Find(path);
}

void CommonEntityController::Hang(SceneObject& instance, const Handle<Transform>& parent,
                                  Vector3 localPosition, Quaternion localRotation) {
    // The parent comes first, because the local position and rotation are measured from it.
    instance.GetTransform().SetParent(parent, false);
    instance.GetTransform().SetLocalPosition(localPosition);
    instance.GetTransform().SetLocalRotation(localRotation);
}

// Clearing the parent keeps the clone from being destroyed with whatever it hung on. Queueing it
// is left to the caller.
void CommonEntityController::Park(SceneObject& instance) const {
    instance.SetActive(false);
    instance.GetTransform().SetParent(nullptr);
}

// Ornaments

void CommonEntityController::PreLoadOrnament(const std::vector<std::string>& ornamentPaths) {
    // Each clone is parked before the next path is fetched, so a path listed twice finds its own
    // clone again and ends with one, not two.
    for (const std::string& path : ornamentPaths) {
        if (const Handle<SceneObject> instance = GetOrnamentRes(path)) {
            instance->SetActive(false);
            RecycleOrnamentRes(path, instance);
        }
    }
}

int CommonEntityController::ShowOrnament(const std::string& path, const Handle<Transform>& handleTransRoot,
                                         const std::string& handleTransPath, Vector3 localPosition,
                                         Quaternion localRotation, bool createAnimPlayer) {
    const Handle<SceneObject> instance = GetOrnamentRes(path);
    // An id of 0 tells the caller that there is no clone.
    if (!instance)
        return 0;
    OrnamentInfo info{_curOrnamentID++, path, instance, nullptr};
    if (createAnimPlayer) {
        // The id makes the player's name distinct among the entity's ornaments: on an owner called
        // "Carp", ornament 3 gets "CarpOrnament3".
        if (const auto animator = instance->GetComponentInChildren<Animator>(true))
            info.animPlayer = std::make_shared<AnimationPlayer>(animator, Owner().Name() + "Ornament" +
                                                                              std::to_string(info.id));
    }
    Hang(*instance, HandleOf(handleTransRoot, handleTransPath), localPosition, localRotation);
    const int id = info.id;
    _ornamentInfos[id] = std::move(info);
    // Switched on last, so whatever runs on activation sees the clone in its place and on record.
    instance->SetActive(true);
    return id;
}

void CommonEntityController::HideOrnament(int id, bool destroy) {
    const auto found = _ornamentInfos.find(id);
    if (found == _ornamentInfos.end())
        return;
    // The record leaves the map before anything else is called, so a nested hide of the same id
    // finds nothing and the clone cannot be parked twice.
    OrnamentInfo info = std::move(found->second);
    _ornamentInfos.erase(found);
    if (info.animPlayer)
        info.animPlayer->Dispose();
    if (!info.obj) {
        // Destroyed while shown: nothing is left to park, and its reference goes back now.
        AssetManager::Instance()->UnloadAsset(info.path);
    } else {
        Park(*info.obj);
        RecycleOrnamentRes(info.path, info.obj);
    }
    // This empties the path's whole queue, so other clones parked under it go too, while those
    // still shown stay.
    if (destroy) {
        if (const auto queue = _ornamentResPool.find(info.path); queue != _ornamentResPool.end())
            DestroyQueue(queue->second, info.path);
    }
}

void CommonEntityController::HideAllOrnaments(bool destroy) {
    // The ids are copied first, because HideOrnament erases from the map and would invalidate the
    // iterator of a loop over it.
    std::vector<int> ids;
    for (const auto& [id, info] : _ornamentInfos)
        ids.push_back(id);
    for (const int id : ids)
        HideOrnament(id, false);
    _ornamentInfos.clear();
    if (destroy) {
        for (auto& [path, queue] : _ornamentResPool)
            DestroyQueue(queue, path);
        _ornamentResPool.clear();
    }
}

Handle<SceneObject> CommonEntityController::GetOrnamentObj(int id) const {
    const auto found = _ornamentInfos.find(id);
    return found == _ornamentInfos.end() ? nullptr : found->second.obj;
}

void CommonEntityController::PlayOrnamentAnimationWithAnimPlayer(int id, const std::string& animPath,
                                                                 const std::string& animPathExt,
                                                                 float transitionTime, bool replaySelf,
                                                                 float startTime) {
    const auto found = _ornamentInfos.find(id);
    if (found == _ornamentInfos.end() || !found->second.animPlayer)
        return;
    // Held locally, so the player outlives the call even if its ornament is hidden meanwhile.
    const std::shared_ptr<AnimationPlayer> player = found->second.animPlayer;
    if (animPathExt.empty())
        player->PushAnimQuest(animPath, transitionTime, replaySelf, startTime);
    else
        player->PushAnimQuestWithExt(animPath, animPathExt, transitionTime, replaySelf, startTime);
}

void CommonEntityController::PlayOrnamentAnimationWithAnimator(int id, int stateHashName,
                                                               float normalizedTransitionDuration, int layer,
                                                               float normalizedTimeOffset,
                                                               float normalizedTransitionTime) {
    const auto found = _ornamentInfos.find(id);
    if (found == _ornamentInfos.end())
        return;
    if (found->second.animPlayer) {
        CLogger::LogError("Failed to play animation with animator. The ornament has an AnimationPlayer.");
        return;
    }
    if (!found->second.obj)
        return;
    if (const auto animator = found->second.obj->GetComponent<Animator>())
        CrossFade(*animator, {true, stateHashName, normalizedTransitionDuration, layer, normalizedTimeOffset,
                              normalizedTransitionTime});
}

void CommonEntityController::UpdateOrnament(float deltaTime) {
    // Walks a copy of the map, so a tick may show or hide ornaments without breaking the loop, and
    // the copied pointers keep the players alive.
    for (const auto& [id, info] : std::map(_ornamentInfos)) {
        if (info.animPlayer)
            info.animPlayer->Tick(deltaTime);
    }
}

void CommonEntityController::DisposeOrnament() {
    // Shown clones are queued without being parked, since the queues are destroyed right after.
    // Those already destroyed are queued too, so that their references go back with the rest.
    for (auto& [id, info] : std::exchange(_ornamentInfos, {})) {
        if (info.animPlayer)
            info.animPlayer->Dispose();
        RecycleOrnamentRes(info.path, info.obj);
    }
    for (auto& [path, queue] : std::exchange(_ornamentResPool, {}))
        DestroyQueue(queue, path);
}

// Effects

void CommonEntityController::PreLoadSFX(const std::vector<std::string>& sfxPaths) {
    for (const std::string& path : sfxPaths) {
        if (const Handle<SceneObject> instance = GetSFXRes(path)) {
            instance->SetActive(false);
            RecycleSFXRes(path, instance);
        }
    }
}

int CommonEntityController::PlaySFX(const std::string& path, float duration,
                                    const Handle<Transform>& handleTransRoot,
                                    const std::string& handleTransPath, Vector3 localPosition,
                                    Quaternion localRotation) {
    const Handle<SceneObject> instance = GetSFXRes(path);
    if (!instance)
        return 0;
    const int id = _curSFXID++;
    Hang(*instance, HandleOf(handleTransRoot, handleTransPath), localPosition, localRotation);
    _sfxInfos[id] = {id, path, duration, 0, instance};
    instance->SetActive(true);
    return id;
}

void CommonEntityController::UpdateSFX(float deltaTime) {
    _infosToStop.clear();
    for (auto& [id, info] : _sfxInfos) {
        info.playedTime += deltaTime;
        // A negative duration plays until stopped and 0 ends at the first update. A duration of
        // 1.5 with frames of 0.5 seconds ends at the third.
        if (info.duration >= 0 && info.duration <= info.playedTime)
            _infosToStop.push_back(id);
    }
    // Stopped in a second pass, because StopSFX erases from the map walked above.
    for (const int id : _infosToStop)
        StopSFX(id);
}

void CommonEntityController::StopSFX(int id) {
    const auto found = _sfxInfos.find(id);
    if (found == _sfxInfos.end())
        return;
    const SFXInfo info = std::move(found->second);
    _sfxInfos.erase(found);
    // The clone was destroyed while playing, perhaps along with its parent, so there is nothing to
    // park and just its reference goes back.
    if (!info.obj) {
        AssetManager::Instance()->UnloadAsset(info.path);
        return;
    }
    Park(*info.obj);
    RecycleSFXRes(info.path, info.obj);
}

void CommonEntityController::StopAllSFX() {
    // Copied for the same reason as the ids in HideAllOrnaments.
    std::vector<int> ids;
    for (const auto& [id, info] : _sfxInfos)
        ids.push_back(id);
    for (const int id : ids)
        StopSFX(id);
    _sfxInfos.clear();
}

void CommonEntityController::DisposeSFX() {
    // Both maps are swapped for empty ones before they are walked. Clones still playing pass
    // through the queues, so that one loop destroys them and returns their references.
    for (auto& [id, info] : std::exchange(_sfxInfos, {}))
        RecycleSFXRes(info.path, info.obj);
    for (auto& [path, queue] : std::exchange(_sfxResPool, {}))
        DestroyQueue(queue, path);
}

} // namespace Game
