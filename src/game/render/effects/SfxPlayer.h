#pragma once

#include "base/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"
#include "game/render/effects/SfxTypes.h"

namespace Engine {
class Animator;
class ParticleSystem;
class TrailRenderer;
} // namespace Engine

namespace Game {

class IAssetRequest;
class MaterialCustomTimer;
class ParticleRemainer;
class StandIn;

/// One visual effect. It loads its template, makes one instance of it, keeps that at a pose relative to a
/// parent, and steps its particles by hand, so that the game's time scale and its own speed apply. SfxManager
/// makes, ticks and reuses players. Always held by a shared_ptr; main thread only.
class SfxPlayer : public std::enable_shared_from_this<SfxPlayer> {
public:
    /// A load that fails stays Loading.
    enum class LoadState { Released, Loading, Loaded };

    SfxPlayer(int id, std::string path) : ID(id), resPath(std::move(path)) {}
    SfxPlayer(const SfxPlayer&) = delete;
    SfxPlayer& operator=(const SfxPlayer&) = delete;
    virtual ~SfxPlayer();

    /// Does nothing unless the player is released. For a loaded template the instance is ready on return.
    void LoadRes();
    /// Destroys the instance, or gives up its load, gives the template back, and forgets parent and target.
    virtual void ReleaseRes();
    /// Its load has failed, or its instance was destroyed: it shows nothing until it is released.
    bool IsBroken() const;

    /// Seconds. False once there is neither an instance nor a load.
    bool LateTick(float fDeltaTime, float timeScale);
    /// Only runs and clears OnStop; it is the manager that ends an effect.
    void Stop();
    bool isExpire() const { return TTL > 0 && lifeTime >= TTL; }

    float speed() const { return m_speed; }
    void SetSpeed(float speed);
    /// A hidden effect does not age.
    bool visible() const { return m_visible; }
    void SetVisible(bool visible);
    /// Empty leaves the layers as they are. So does an unknown name, which is logged.
    const std::string& layerName() const { return m_layerName; }
    void SetLayerName(std::string name);
    /// True starts the effect anew. False hides it, and leaves what its remainer lists behind in the scene.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Setting one of a pair derives the other through the present parent. The instance follows at the tick.
    Vector3 localPosition() const { return m_localPosition; }
    Vector3 worldPosition() const { return m_worldPosition; }
    Quaternion localRotation() const { return m_localRotation; }
    Quaternion worldRotation() const { return m_worldRotation; }
    void SetLocalPosition(Vector3 position);
    void SetWorldPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetWorldRotation(Quaternion rotation);

    Vector3 localEulerAngles() const { return m_localRotation.EulerAngles(); }
    Vector3 worldEulerAngles() const { return m_worldRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    /// This one leaves the local rotation alone, so it lasts only where the rotation is not linked.
    void SetWorldEulerAngles(Vector3 angles) { m_worldRotation = Quaternion::Euler(angles); }

    // What a tick reads comes first, here and among the private members, in a few cache lines.
    int ID;
    /// Seconds of `lifeTime` after which the manager stops the effect; 0 or less for no limit.
    float TTL = 0;
    /// The real time at which it was last parked.
    float timeStamp = 0;
    /// Scaled seconds for which it has been shown in this play.
    float lifeTime = 0;
    LoadState m_loadState = LoadState::Released;
    e_SfxLinkType linkType = e_SfxLinkType::None;

    Handle<SceneObject> sfxObj;
    Handle<Transform> sfxTrans;
    /// The components that were active when the instance was made.
    std::vector<Handle<ParticleSystem>> particleSystemArray;
    Handle<Transform> parent;
    /// An effect whose rotation is linked looks at it.
    Handle<Transform> target;
    std::vector<Handle<TrailRenderer>> trailRendererArray;
    std::vector<Handle<Animator>> animatorArray;
    /// Each trail's time at speed 1.
    std::vector<float> trailRendererTimeArray;
    std::vector<Handle<MaterialCustomTimer>> matCustomTimerArray;
    Handle<ParticleRemainer> remainer;

    /// Both get the id, and run once. OnResReady is only for an instance that is made after it was added to.
    Event<void(int)> OnStop;
    Event<void(int)> OnResReady;

    std::string resPath;
    /// Kept for scripts.
    std::string targetBone;
    std::string parentBone;

protected:
    /// Lists the new instance's components.
    virtual void CollectParts(SceneObject& instance);
    /// Lists a stand-in's components in place of those that have left the instance.
    virtual void SwapParts(const StandIn& standIn);
    virtual void SyncTransform();

private:
    void OnAssetLoaded(IAssetRequest& request);
    void PostProcessAsset();
    void CatchUpWithLoad();
    void DropInstanceAndTemplate();

    void Begin();
    void Hide();
    void LeaveRemainsBehind();
    void StepParticles(float step);
    void ApplySpeeds();
    void ApplyLayer();

    float m_timeScale = 1;
    float m_speed = 1;
    /// Scaled seconds spent loading.
    float m_loadTimer = 0;
    bool m_visible = true;
    bool m_enabled = true;
    /// The next tick is the first of this play.
    bool m_isStarting = true;
    Vector3 m_worldPosition, m_localPosition;
    Quaternion m_worldRotation, m_localRotation;

    std::shared_ptr<IAssetRequest> m_request;
    /// Changes whenever a load is given up, which tells its completion that it is stale.
    unsigned m_loadSerial = 0;
    std::string m_layerName;
};

} // namespace Game
