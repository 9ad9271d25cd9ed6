/*
 * Keeps one entry for each path and type that is loading, with the callbacks that wait for it.
 * LoadAssetAsyncInternal adds to the entry and starts a load if none is running; Complete removes
 * it, runs the callbacks and then gives the reference back if that was asked for. Callbacks may
 * call into this class again, so an entry leaves the map before they run.
 */
#include "game/script/assets/SharedLoads.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "base/text/Format.h"

namespace Game {

void SharedLoads::LoadAssetAsyncInternal(const std::string& path, const std::type_info& type,
                                         Callback callback, bool autoUnload) {
    if (!callback)
        return;
    const Key key(path, type);
    // Asked before the entry is made, because a fresh entry without a request already counts as
    // loading. An abandoned entry does not, so it gets a new load, and its old callbacks wait for
    // that one.
    const bool joins = IsLoading(path, type);
    if (auto& callbacks = _callbackDict[key].callbacks; !std::ranges::count(callbacks, callback))
        callbacks.push_back(std::move(callback));
    if (joins)
        return;

    const auto manager = AssetManager::Instance();
    const auto request = manager->LoadAssetAsync(
        path, type, [this, key, autoUnload](IAssetRequest& done) { Complete(key, done, autoUnload); });
    if (!request) {
        Log::Error(Format("LoadAssetAsync<{0}> {1} failed: request is null", ShortTypeName(type), path));
        // The manager counts a load that it refuses for its type.
        if (autoUnload)
            manager->UnloadAsset(path);
        RunCallbacks(key, nullptr);
    } else if (!request->isDone() && !request->hasError()) {
        // Only a load still under way is stored. After one that ended inside LoadAssetAsync the
        // entry is gone, and operator[] would make a new one that counts as loading for good.
        _callbackDict[key].request = request;
    }
}

bool SharedLoads::IsLoading(const std::string& path, const std::type_info& type) const {
    const auto found = _callbackDict.find({path, type});
    return found != _callbackDict.end() && !found->second.IsAbandoned();
}

void SharedLoads::Unload(const std::string& path) {
    const auto isOfPath = [&](const auto& entry) {
        return entry.first.first == path && !entry.second.IsAbandoned();
    };
    if (std::ranges::any_of(_callbackDict, isOfPath))
        _waitingUnloadAssets.insert(path);
    else
        AssetManager::Instance()->UnloadAsset(path);
}

void SharedLoads::Clear() {
    // Dropping a callback may release assets.
    const auto dropped = std::exchange(_callbackDict, {});
    _waitingUnloadAssets.clear();
}

void SharedLoads::Sweep() {
    std::vector<Key> abandoned;
    for (const auto& [key, pending] : _callbackDict) {
        if (pending.IsAbandoned())
            abandoned.push_back(key);
    }
    for (const Key& key : abandoned) {
        // An earlier callback may have ended or restarted this load. The copied Request below
        // keeps the request alive while Complete drops the entry.
        const auto found = _callbackDict.find(key);
        if (found != _callbackDict.end() && found->second.IsAbandoned())
            Complete(key, *AssetManager::Request(found->second.request), false);
    }
}

void SharedLoads::Complete(const Key& key, IAssetRequest& request, bool autoUnload) {
    if (request.hasError())
        Log::Error(Format("Asset load failed: {0}, error: {1}", key.first, request.error()));
    // Taken out before the callbacks, so that an Unload for a new load that they start is not
    // mistaken for this one's.
    const bool wasUnloaded = _waitingUnloadAssets.erase(key.first) > 0;
    RunCallbacks(key, request.asset());
    if (wasUnloaded || autoUnload)
        AssetManager::Instance()->m_factory.FreeAssetRequest(request);
}

void SharedLoads::RunCallbacks(const Key& key, const Handle<Asset>& asset) {
    const auto taken = _callbackDict.extract(key);
    if (!taken)
        return;
    for (const Callback& callback : taken.mapped().callbacks) {
        try {
            callback(asset);
        } catch (const std::exception& error) {
            Log::Error(Format("Callback error for {0}: {1}", key.first, error.what()));
        }
    }
}

} // namespace Game
