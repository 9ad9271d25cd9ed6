#pragma once

#include "game/filesystem/assets/IAssetRequest.h"
#include "game/filesystem/assets/RequestPool.h"

namespace Game {

class BundleRequest;
class INotification;

/// Turns paths of the file system's index into shared, counted requests. AssetManager describes the rules.
class AssetRequestFactory {
public:
    AssetRequestFactory();
    AssetRequestFactory(const AssetRequestFactory&) = delete;
    ~AssetRequestFactory();

    /// Unless `isAsync` is set, the request is done when these return.
    std::shared_ptr<IAssetRequest> GetAssetRequest(const std::string& assetPath, const std::type_info& type,
                                                   bool isAsync, bool weakReference);
    std::shared_ptr<IAssetRequest> GetBundleRequest(const std::string& bundlePath, bool isAsync,
                                                    bool weakReference);

    /// A release by request also reaches one that has failed, and can never hit its successor. A request of
    /// the other kind is ignored.
    void FreeAssetRequest(const std::string& assetPath) { s_bundleAssetRequestPool.FreeRequest(assetPath); }
    void FreeAssetRequest(IAssetRequest& request);
    void FreeBundleRequest(const std::string& bundlePath) { s_bundleRequestPool.FreeRequest(bundlePath); }
    void FreeBundleRequest(IAssetRequest& request);

    /// How many references the path's asset request holds; 0 when there is none.
    int AssetReferenceCount(const std::string& assetPath) const;

private:
    friend class AbstractAssetRequest;

    /// GetBundleRequest without completing the request.
    std::shared_ptr<BundleRequest> TakeBundleRequest(const std::string& bundlePath, bool isAsync,
                                                     bool weakReference);
    void OnRequestFinished(const INotification& notification);

    RequestPool s_bundleRequestPool;
    RequestPool s_bundleAssetRequestPool;
};

} // namespace Game
