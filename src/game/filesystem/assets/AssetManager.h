#pragma once

#include "game/core/Singleton.h"
#include "game/filesystem/assets/AssetRequestFactory.h"

namespace Game {

/// Loads assets out of the bundles, by their paths in the file system's index. Main thread only.
///
/// Every load takes one reference on the path's shared request, unless it is weak, and every unload gives one
/// back. A bundle stays open while an asset of it, a dependent bundle or a caller holds it; closing it
/// destroys all that was loaded from it.
///
///     const auto request = AssetManager::Instance()->LoadAsset<Template>(path);
///     if (request && !request->hasError())
///         Instantiate(request->asset<Template>()->Root());
///
/// There is no request, and no callback is called, for a path that is not indexed (which is logged) and for
/// one that is already requested as another type.
class AssetManager final : public Singleton<AssetManager> {
public:
    using Request = std::shared_ptr<IAssetRequest>;

    /// The request is done; one that was loading is finished now, its callbacks included.
    template <class T>
    Request LoadAsset(const std::string& assetPath, bool weakReference = false) {
        return m_factory.GetAssetRequest(assetPath, typeid(T), false, weakReference);
    }

    /// The callback may be empty. It runs inside this call if the request is done already.
    template <class T>
    Request LoadAssetAsync(const std::string& assetPath, IAssetRequest::Callback callback,
                           bool weakReference = false) {
        return LoadAssetAsync(assetPath, typeid(T), std::move(callback), weakReference);
    }
    Request LoadAssetAsync(const std::string& assetPath, const std::type_info& type,
                           IAssetRequest::Callback callback, bool weakReference = false);

    /// A path whose load has failed needs no release, and is ignored like one that was never loaded.
    void UnloadAsset(const std::string& assetPath) { m_factory.FreeAssetRequest(assetPath); }
    /// How many loads of the path are not given back yet.
    int AssetReferenceCount(const std::string& assetPath) const {
        return m_factory.AssetReferenceCount(assetPath);
    }

    /// The same for a bundle; the request's asset is an Engine::Bundle.
    Request LoadBundle(const std::string& bundlePath, bool weakReference = false) {
        return m_factory.GetBundleRequest(bundlePath, false, weakReference);
    }
    Request LoadBundleAsync(const std::string& bundlePath, IAssetRequest::Callback callback,
                            bool weakReference = false);
    void UnloadBundle(const std::string& bundlePath) { m_factory.FreeBundleRequest(bundlePath); }

    AssetRequestFactory m_factory;
};

} // namespace Game
