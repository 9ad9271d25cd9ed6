#pragma once

#include "game/core/Prelude.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Game {

class AbstractAssetRequest;

/// The shared requests of one kind by path: those that are loading, and those that have loaded and are held.
/// A failed request is forgotten, so the next load of its path tries again.
class RequestPool {
public:
    RequestPool();

    /// Empty when there is none.
    std::shared_ptr<AbstractAssetRequest> FindRequest(const std::string& path) const;
    /// Enters a new request and starts it.
    void StartRequest(const std::shared_ptr<AbstractAssetRequest>& request, bool weakReference);

    /// Gives back one reference; the last unloads and disposes the request. Further calls do nothing.
    void FreeRequest(const std::string& path);
    void FreeRequest(AbstractAssetRequest& request);

    /// Takes note that a request has finished. One that nobody holds is unloaded.
    void RecordRequest(AbstractAssetRequest& request);

private:
    void Forget(const AbstractAssetRequest& request);

    std::unordered_map<std::string, std::shared_ptr<AbstractAssetRequest>> m_requests;
};

} // namespace Game
