/*
 * Turns a path into the one request that all its loads share. The path is looked up in the file
 * system's index, and its request is then found in a pool or created and started there; assets and
 * bundles have a pool each. Synchronous callers get the request after ForceComplete, asynchronous
 * ones as it stands. Finished requests come back through a notification, which lets the pools
 * record them.
 */
#include "game/filesystem/assets/AssetRequestFactory.h"

#include "base/Log.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/DamagedFiles.h"
#include "game/filesystem/assets/BundleAssetRequest.h"
#include "game/filesystem/assets/BundleRequest.h"

namespace Game {
namespace {

// The cast is unchecked, so a pool must hold requests of one class only. `args` count only for a
// new request: one that is found keeps the type and mode it was created with. Its references add
// up, so two normal loads and a weak one of the same path leave a count of 2.
template <class Request, class Info, class... Args>
std::shared_ptr<Request> GetRequest(RequestPool& pool, bool weakReference, const Info& info,
                                    const Args&... args) {
    auto request = std::static_pointer_cast<Request>(pool.FindRequest(info.path));
    if (!request) {
        request = std::make_shared<Request>(info, args...);
        pool.StartRequest(request, weakReference);
    } else if (!weakReference) {
        request->Reference();
    }
    return request;
}

} // namespace

AssetRequestFactory::AssetRequestFactory() {
    NotiCenter::AddStaticListener(FrameworkNotis::ASSET_REQUEST_FINISHED,
                                  {this, &AssetRequestFactory::OnRequestFinished});
}

// The listener holds a bare pointer to this factory, so it must be removed with the same pair
// before the factory is gone.
AssetRequestFactory::~AssetRequestFactory() {
    NotiCenter::RemoveStaticListener(FrameworkNotis::ASSET_REQUEST_FINISHED,
                                     {this, &AssetRequestFactory::OnRequestFinished});
}

std::shared_ptr<IAssetRequest> AssetRequestFactory::GetAssetRequest(const std::string& assetPath,
                                                                    const std::type_info& type, bool isAsync,
                                                                    bool weakReference) {
    const auto info = CFileSystem::TryGetAssetFileInfo(assetPath);
    if (!info) {
        DamagedFiles::ReportMissing(assetPath);
        Log::Error("AssetRequestFactory->GetAssetRequest Can't find AssetInfo with : " + assetPath);
        return nullptr;
    }
    if (!info->belongBundle) {
        Log::Error("AssetRequestFactory->GetAssetRequest Can't find the belong BundleInfo for : " +
                   assetPath);
        return nullptr;
    }
    const auto request =
        GetRequest<BundleAssetRequest>(s_bundleAssetRequestPool, weakReference, *info, type, isAsync);
    // The reference stays taken: callers that release by path do so whatever they were given.
    if (request->type() != type)
        return nullptr;
    // This also finishes a request that an earlier asynchronous load left running, and does
    // nothing to one that has ended. A failed load is still returned, with its error set.
    if (!isAsync)
        request->ForceComplete();
    return request;
}

std::shared_ptr<IAssetRequest> AssetRequestFactory::GetBundleRequest(const std::string& bundlePath,
                                                                     bool isAsync, bool weakReference) {
    const auto request = TakeBundleRequest(bundlePath, isAsync, weakReference);
    if (request && !isAsync)
        request->ForceComplete();
    return request;
}

// Leaves a synchronous request unfinished, because an asset request calls this while it starts,
// when no callback may run yet. The asset's own ForceComplete finishes the bundle later.
std::shared_ptr<BundleRequest> AssetRequestFactory::TakeBundleRequest(const std::string& bundlePath,
                                                                      bool isAsync, bool weakReference) {
    if (const auto info = CFileSystem::TryGetBundleFileInfo(bundlePath))
        return GetRequest<BundleRequest>(s_bundleRequestPool, weakReference, *info, isAsync);
    Log::Error("AssetRequestFactory->GetBundleRequest Can't find BundleInfo with : " + bundlePath);
    return nullptr;
}

// Releases exactly the request given, without a search by path, so a newer request of the same
// path keeps its references. A request of another kind is ignored.
void AssetRequestFactory::FreeAssetRequest(IAssetRequest& request) {
    if (auto* asset = dynamic_cast<BundleAssetRequest*>(&request))
        s_bundleAssetRequestPool.FreeRequest(*asset);
}

void AssetRequestFactory::FreeBundleRequest(IAssetRequest& request) {
    if (auto* bundle = dynamic_cast<BundleRequest*>(&request))
        s_bundleRequestPool.FreeRequest(*bundle);
}

void AssetRequestFactory::OnRequestFinished(const INotification& notification) {
    const auto& [request] = notification.Values<std::shared_ptr<IAssetRequest>>();
    if (auto* asset = dynamic_cast<BundleAssetRequest*>(request.get())) {
        s_bundleAssetRequestPool.RecordRequest(*asset);
        // Nobody holds the asset any more. Dispose clears its listeners, so those not yet called
        // never are. Bundles are only recorded.
        if (!asset->HasReference())
            asset->Dispose();
    } else if (auto* bundle = dynamic_cast<BundleRequest*>(request.get())) {
        s_bundleRequestPool.RecordRequest(*bundle);
    }
}

// A path without a request in the pool counts 0, as does one whose loads were all weak.
int AssetRequestFactory::AssetReferenceCount(const std::string& assetPath) const {
    const auto request = s_bundleAssetRequestPool.FindRequest(assetPath);
    return request ? request->ReferenceCount() : 0;
}

} // namespace Game
