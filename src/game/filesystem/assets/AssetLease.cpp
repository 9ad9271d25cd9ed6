#include "game/filesystem/assets/AssetLease.h"

namespace Game {

AssetLease::AssetLease(std::string path, AssetManager::Request request)
    : m_path(std::move(path)), m_request(std::move(request)) {
    // The manager counts a load that it refuses for its type.
    if (!m_request)
        AssetManager::Instance()->UnloadAsset(m_path);
}

AssetLease::AssetLease(AssetLease&& other) noexcept
    : m_path(std::exchange(other.m_path, {})), m_request(std::move(other.m_request)),
      m_listener(std::move(other.m_listener)) {}

AssetLease& AssetLease::operator=(AssetLease other) noexcept {
    std::swap(m_path, other.m_path);
    std::swap(m_request, other.m_request);
    std::swap(m_listener, other.m_listener);
    return *this;
}

AssetLease::~AssetLease() {
    StopListening();
    if (m_request)
        AssetManager::Instance()->m_factory.FreeAssetRequest(*m_request);
}

void AssetLease::WhenDone(Action callback) {
    StopListening();
    if (!IsLoading())
        return callback();
    m_listener = m_request->onFinished.Add([callback = std::move(callback)](IAssetRequest&) { callback(); });
}

void AssetLease::HandOver() {
    StopListening();
    m_request.reset();
    m_path.clear();
}

// The request lets go of its listeners once it has called them.
void AssetLease::StopListening() {
    m_listener.Disconnect();
}

} // namespace Game
