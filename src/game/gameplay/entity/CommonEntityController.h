#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/entity/EntityRecords.h"
#include "game/gameplay/fish/EntityColliderCallback.h"
#include "game/gameplay/fish/ModelSlot.h"

#include <deque>

namespace Game {

/// A scene entity that scripts place, dress and animate: it eases towards the target pose `pos` and `rot`,
/// checks whether that pose stands above the ground, shows one model, plays animations on it, and hangs
/// ornaments and timed effects under its transforms. Hidden ornaments and stopped effects wait in queues by
/// path, inactive, for the next show of that path.
///
/// Its work falls into seven aspects, each with six operations that a derived class may override; they run
/// in the order physics, resource, animation, display, input, SFX, ornament, and are disposed the other way
/// round. Main thread only.
///
/// Every ornament or effect instance holds one reference on its path's asset; instances that were destroyed
/// under it give theirs back when they are next met.
class CommonEntityController : public Behaviour {
public:
    static void Describe(TypeBuilder<CommonEntityController>& type);

    /// Puts the transform at `pos` and `rot` at once.
    virtual void Sync();
    void CheckOnTheGround();

    virtual void LoadMainPrefab(const std::string& path, bool createAnimPlayer, bool async);
    /// Gives back the model's asset, but leaves its instance.
    virtual void UnloadMainPrefab();
    void Dispose();

    void PlayAnimationWithAnimPlayer(const std::string& animPath, const std::string& animPathExt = "",
                                     float transitionTime = 0, bool replaySelf = false, float startTime = 0);
    void PlayAnimationWithAnimator(int stateHashName, float normalizedTransitionDuration = 0, int layer = -1,
                                   float normalizedTimeOffset = 0, float normalizedTransitionTime = 0);
    /// Empty when the model has an animation player.
    Handle<Animator> GetAnimator() const;

    void PreLoadOrnament(const std::vector<std::string>& ornamentPaths);
    /// The new ornament's id, from 1 up, or 0 when nothing could be fetched. Without `handleTransRoot` the
    /// ornament hangs at the top of the scene; with a path, under the descendant that it names.
    int ShowOrnament(const std::string& path, const Handle<Transform>& handleTransRoot,
                     const std::string& handleTransPath, Vector3 localPosition, Quaternion localRotation,
                     bool createAnimPlayer = false);
    /// With `destroy`, every parked instance of the path goes too.
    void HideOrnament(int id, bool destroy = false);
    void HideAllOrnaments(bool destroy = false);
    Handle<SceneObject> GetOrnamentObj(int id) const;
    void PlayOrnamentAnimationWithAnimPlayer(int id, const std::string& animPath,
                                             const std::string& animPathExt = "", float transitionTime = 0,
                                             bool replaySelf = false, float startTime = 0);
    void PlayOrnamentAnimationWithAnimator(int id, int stateHashName, float normalizedTransitionDuration = 0,
                                           int layer = -1, float normalizedTimeOffset = 0,
                                           float normalizedTransitionTime = 0);

    void PreLoadSFX(const std::vector<std::string>& sfxPaths);
    /// Like ShowOrnament; the effect stops by itself once `duration` seconds have passed, unless negative.
    int PlaySFX(const std::string& path, float duration, const Handle<Transform>& handleTransRoot,
                const std::string& handleTransPath, Vector3 localPosition, Quaternion localRotation);
    void StopSFX(int id);
    void StopAllSFX();

    /// The shares of the remaining way and turn that a sixtieth of a second covers.
    float syncSpeed = 0.2f;
    Handle<BoxCollider> boxCollider;
    Delegate<void(Vector3)> onClickCollider;
    /// The target pose, in world space.
    Vector3 pos;
    Quaternion rot;
    bool isOnTheGround = false;
    Handle<SceneObject> mainPrefab;
    /// Empty when no model's asset is held.
    std::string mainPrefabPath;
    Delegate<void(Handle<CommonEntityController>)> onMainPrefabLoaded;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { Dispose(); }

    virtual void InitAnimation() {}
    virtual void UpdateAnimation(float deltaTime);
    virtual void LateUpdateAnimation(float /*deltaTime*/) {}
    virtual void DisposeAnimation();
    virtual void EnableAnimation() {}
    virtual void DisableAnimation() {}

    virtual void InitDisplay() {}
    virtual void UpdateDisplay(float deltaTime);
    virtual void LateUpdateDisplay(float /*deltaTime*/) {}
    virtual void DisposeDisplay() {}
    virtual void EnableDisplay() {}
    virtual void DisableDisplay() {}

    virtual void InitInput() {}
    virtual void UpdateInput(float /*deltaTime*/) {}
    virtual void LateUpdateInput(float /*deltaTime*/) {}
    virtual void DisposeInput() {}
    virtual void EnableInput() {}
    virtual void DisableInput() {}

    virtual void InitOrnament() {}
    virtual void UpdateOrnament(float deltaTime);
    virtual void LateUpdateOrnament(float /*deltaTime*/) {}
    virtual void DisposeOrnament();
    virtual void EnableOrnament() {}
    virtual void DisableOrnament() {}

    virtual void InitPhysics();
    virtual void UpdatePhysics(float /*deltaTime*/) {}
    virtual void LateUpdatePhysics(float deltaTime);
    virtual void DisposePhysics() {}
    virtual void EnablePhysics() {}
    virtual void DisablePhysics() {}

    virtual void InitResource() {}
    virtual void UpdateResource(float /*deltaTime*/) {}
    virtual void LateUpdateResource(float /*deltaTime*/) {}
    virtual void DisposeResource();
    virtual void EnableResource() {}
    virtual void DisableResource() {}
    virtual void OnMainPrefabLoaded();

    virtual void InitSFX() {}
    virtual void UpdateSFX(float deltaTime);
    virtual void LateUpdateSFX(float /*deltaTime*/) {}
    virtual void DisposeSFX();
    virtual void EnableSFX() {}
    virtual void DisableSFX() {}

    /// Calls `onClickCollider`, when it is set.
    void OnClickCollider(Vector3 point);

    Handle<SceneObject> GetOrnamentRes(const std::string& path) { return Fetch(_ornamentResPool, path); }
    void RecycleOrnamentRes(const std::string& path, const Handle<SceneObject>& obj) {
        Recycle(_ornamentResPool, path, obj);
    }
    Handle<SceneObject> GetSFXRes(const std::string& path) { return Fetch(_sfxResPool, path); }
    void RecycleSFXRes(const std::string& path, const Handle<SceneObject>& obj) {
        Recycle(_sfxResPool, path, obj);
    }

    Handle<Transform> _trans;
    std::shared_ptr<AnimationPlayer> _animPlayer;
    Handle<Animator> _animator;
    AnimToBePlayedByPlayer _animToBePlayedByPlayer;
    AnimToBePlayedByAnimator _animToBePlayedByAnimator;
    Handle<EntityColliderCallback> _colliderCallbackComp;
    std::map<int, OrnamentInfo> _ornamentInfos;
    int _curOrnamentID = 1;
    Vector3 _lastPos;
    bool _createAnimPlayer = false;
    std::map<int, SFXInfo> _sfxInfos;
    /// Emptied at the start of every effect pass, and reused.
    std::vector<int> _infosToStop;
    int _curSFXID = 1;

private:
    using Queues = std::map<std::string, std::deque<Handle<SceneObject>>>;

    Handle<SceneObject> Fetch(Queues& queues, const std::string& path);
    static void Recycle(Queues& queues, const std::string& path, const Handle<SceneObject>& obj);
    static void DestroyQueue(std::deque<Handle<SceneObject>>& queue, const std::string& path);
    Handle<Transform> HandleOf(const Handle<Transform>& root, const std::string& path) const;
    void Hang(SceneObject& instance, const Handle<Transform>& parent, Vector3 localPosition,
              Quaternion localRotation);
    void Park(SceneObject& instance) const;

    void PushPlayerRequest(const AnimToBePlayedByPlayer& request);
    void CrossFade(Animator& animator, const AnimToBePlayedByAnimator& request) const;
    void BindAnimation(const Handle<Animator>& animator);
    void FindModelParts(Handle<Animator>& animator);

    Queues _ornamentResPool;
    Queues _sfxResPool;
    ModelSlot m_model;
};

} // namespace Game
