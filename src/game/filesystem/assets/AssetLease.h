#pragma once

#include "game/filesystem/assets/AssetManager.h"

namespace Game {

/// One reference on an asset of the AssetManager, given back when the lease ends. It is given back to the
/// very request that it was taken on, so a failed load never costs a later one of the same path its own.
class AssetLease {
public:
    AssetLease() = default;
    AssetLease(AssetLease&& other) noexcept;
    AssetLease& operator=(AssetLease other) noexcept;
    ~AssetLease();

    /// A synchronous load finishes a running one of the same path, whose callbacks may do anything.
    template <class T>
    static AssetLease Take(const std::string& path, bool async) {
        const auto manager = AssetManager::Instance();
        return {path, async ? manager->LoadAssetAsync<T>(path, nullptr) : manager->LoadAsset<T>(path)};
    }

    const std::string& Path() const { return m_path; }
    /// Empty when the manager gave none.
    const AssetManager::Request& Request() const { return m_request; }
    bool IsLoading() const { return m_request && !m_request->isDone() && !m_request->hasError(); }

    /// Empty while loading and after a failure.
    template <class T>
    Handle<T> Get() const {
        return m_request ? m_request->asset<T>() : nullptr;
    }

    /// Calls back when the load has ended, however, unless the lease ends first; at once if it has. The
    /// callback may end the lease.
    void WhenDone(Action callback);

    /// Ends the lease but leaves the reference taken, for whoever will unload the path.
    void HandOver();

private:
    AssetLease(std::string path, AssetManager::Request request);

    void StopListening();

    std::string m_path;
    AssetManager::Request m_request;
    Connection m_listener;
};

} // namespace Game
