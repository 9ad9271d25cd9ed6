/*
 * Keeps requests by path and ties their lifetime to a reference count. A request is entered by
 * StartRequest, and leaves the map when its last reference is freed or when it finishes failed or
 * unreferenced.
 */
#include "game/filesystem/assets/RequestPool.h"

#include "game/filesystem/assets/AbstractAssetRequest.h"

namespace Game {

RequestPool::RequestPool() {
    m_requests.reserve(1024);
}

std::shared_ptr<AbstractAssetRequest> RequestPool::FindRequest(const std::string& path) const {
    const auto found = m_requests.find(path);
    return found == m_requests.end() ? nullptr : found->second;
}

void RequestPool::StartRequest(const std::shared_ptr<AbstractAssetRequest>& request, bool weakReference) {
    m_requests.emplace(request->path(), request);
    // Counted before Start, since a load that finishes inside Start would otherwise be unloaded as
    // unheld.
    if (!weakReference)
        request->Reference();
    request->Start();
}

void RequestPool::FreeRequest(const std::string& path) {
    if (const auto request = FindRequest(path))
        FreeRequest(*request);
}

void RequestPool::FreeRequest(AbstractAssetRequest& request) {
    if (!request.HasReference())
        return;
    request.UnReference();
    if (request.HasReference())
        return;
    // Forget may drop the last shared pointer, yet Unload and Dispose still need the object.
    const auto alive = request.shared_from_this();
    Forget(request);
    request.Unload();
    request.Dispose();
}

// A failed request is forgotten even while referenced. The caller must keep it alive, as Forget
// may drop the pool's pointer.
void RequestPool::RecordRequest(AbstractAssetRequest& request) {
    if (request.hasError() || !request.HasReference())
        Forget(request);
    if (!request.HasReference())
        request.Unload();
}

void RequestPool::Forget(const AbstractAssetRequest& request) {
    // The path may have a newer request by now.
    const auto found = m_requests.find(request.path());
    if (found != m_requests.end() && found->second.get() == &request)
        m_requests.erase(found);
}

} // namespace Game
