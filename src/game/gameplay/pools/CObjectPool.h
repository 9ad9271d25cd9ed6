#pragma once

#include "engine/scene/SceneObject.h"
#include "game/filesystem/assets/AssetLease.h"

#include <deque>
#include <map>

namespace Game {

/// Copies of templates, kept between uses by tag. A tag without a template is loaded as an asset path. T is
/// AnimationClip, AnimatorController or SceneObject; parked scene objects lie inactive under a root that all
/// pools share. Held in a shared_ptr.
///
/// Each registered or loading tag stands for one reference on the asset of that path, which Release gives
/// back.
template <class T>
class CObjectPool : public std::enable_shared_from_this<CObjectPool<T>> {
public:
    using Callback = Delegate<void(Handle<T>)>;

    CObjectPool();
    /// Leaves the instances that are out alive, and for their sake the assets loaded.
    ~CObjectPool();

    /// A tag keeps its first template. Throws NullError for none.
    void RegisterPool(const std::string& tag, const Handle<T>& original);
    bool HasRegistered(const std::string& tag) const;
    /// Loads at once if it must. Empty, after logging why, if that fails.
    Handle<T> GetTemplate(const std::string& tag);

    /// Parks so many new instances. Like Get, it throws NullError when it needs a template and has none.
    void Warmup(const std::string& tag, int amount);

    /// The instance parked longest, or with `autoIncrease` a new one. Empty if that one has been destroyed.
    Handle<T> Get(const std::string& tag, bool autoIncrease = true);
    /// Calls back at once unless the template must be loaded, and with nothing if that fails. All who wait
    /// for one load get the same instance.
    void GetAsync(const std::string& tag, Callback callback, bool autoIncrease = true);
    /// The load goes on. Scripts may remove what they never added, or what has been called already.
    void RemoveGetAsyncCallback(const std::string& tag, const Callback& callback);

    /// Parks an instance, or destroys it if its tag has been released. A stranger is only put away.
    void Return(const Handle<T>& instance);

    /// Forgets a tag with its parked instances, its load and those who wait for it.
    void Release(const std::string& tag);
    /// Does so for every tag, and destroys the instances that are out as well.
    void ReleaseAll();

private:
    struct Original {
        Handle<T> object;
        /// Absent when the caller has loaded it.
        std::optional<AssetLease> lease;
    };

    struct Load {
        AssetLease lease;
        Event<void(Handle<T>)> waiting;
    };

    Handle<T> Register(const std::string& tag, AssetLease lease);
    Handle<T> NewInstance(const std::string& tag);
    void PutAway(T& instance);
    void OnRequestLoaded(const std::string& tag);

    std::map<std::string, Original> m_templateDict;
    std::map<std::string, std::deque<Handle<T>>> m_poolDict;
    std::unordered_map<Handle<T>, std::string> m_outPoolRecords;
    std::map<std::string, Load> m_loadingRequests;
    Handle<SceneObject> m_root;
};

} // namespace Game
