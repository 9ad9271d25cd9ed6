/*
 * Adds the caller's callback to requests that the factory hands out for asynchronous loads.
 */
#include "game/filesystem/assets/AssetManager.h"

namespace Game {
namespace {

// A finished request, failed or not, has already called and cleared its listeners, so a callback
// added now would never run and is called directly. Without a request the callback is dropped.
AssetManager::Request WhenDone(AssetManager::Request request, IAssetRequest::Callback callback) {
    if (request && callback) {
        if (request->isDone())
            callback(*request);
        else
            request->onFinished += std::move(callback);
    }
    return request;
}

} // namespace

AssetManager::Request AssetManager::LoadAssetAsync(const std::string& assetPath, const std::type_info& type,
                                                   IAssetRequest::Callback callback, bool weakReference) {
    return WhenDone(m_factory.GetAssetRequest(assetPath, type, true, weakReference), std::move(callback));
}

AssetManager::Request AssetManager::LoadBundleAsync(const std::string& bundlePath,
                                                    IAssetRequest::Callback callback, bool weakReference) {
    return WhenDone(m_factory.GetBundleRequest(bundlePath, true, weakReference), std::move(callback));
}

} // namespace Game
