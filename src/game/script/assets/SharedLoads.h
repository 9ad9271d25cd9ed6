#pragma once

#include "game/filesystem/assets/AssetManager.h"

#include <map>
#include <set>
#include <typeindex>

namespace Game {

/// The scripts' asynchronous loads. Calls for a path and type that is still loading join that load, and share
/// its one reference. Main thread only.
class SharedLoads {
public:
    /// Gets nothing after a failure, which is logged. So is its own exception.
    using Callback = Delegate<void(Handle<Asset>)>;

    /// Nothing without a callback, and an equal one joins only once. It runs inside this call if the asset is
    /// loaded already. With `autoUnload` the reference is given back after the callbacks.
    void LoadAssetAsyncInternal(const std::string& path, const std::type_info& type, Callback callback,
                                bool autoUnload);
    bool IsLoading(const std::string& path, const std::type_info& type) const;

    /// Gives a reference back; if the path is loading, not before its callbacks have run.
    void Unload(const std::string& path);

    /// Forgets the callbacks and the postponed unloads. The loads go on and keep their references.
    void Clear();

    /// Ends the loads that someone else has unloaded, which the manager does not report.
    void Sweep();

private:
    using Key = std::pair<std::string, std::type_index>;

    struct Pending {
        bool IsAbandoned() const { return request && request->hasError() && !request->isDone(); }

        std::vector<Callback> callbacks;
        AssetManager::Request request;
    };

    void Complete(const Key& key, IAssetRequest& request, bool autoUnload);
    void RunCallbacks(const Key& key, const Handle<Asset>& asset);

    std::map<Key, Pending> _callbackDict;
    std::set<std::string> _waitingUnloadAssets;
};

} // namespace Game
