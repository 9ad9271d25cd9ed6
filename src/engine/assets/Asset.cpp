#include "engine/assets/Asset.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"

namespace Engine {
namespace {

struct State {
    std::vector<std::unique_ptr<Asset>> assets;
};

auto& Assets() {
    return NeverDestroyed<State>().assets;
}

} // namespace

std::size_t Asset::LiveCount() {
    return Assets().size();
}

// A destruction moves the last asset into the freed slot, and may destroy others. Whatever that makes this
// walk miss goes in the next frame.
void Asset::DestroyUnreferenced() {
    auto& assets = Assets();
    for (std::size_t i = assets.size(); i-- > 0;) {
        if (i < assets.size() && assets[i]->HandleCount() == 0)
            assets[i]->TearDown();
    }
}

void Asset::DestroyAll() {
    while (!Assets().empty())
        Assets().back()->TearDown();
}

Asset& Asset::Keep(std::unique_ptr<Asset> asset) {
    asset->m_slot = Assets().size();
    return *Assets().emplace_back(std::move(asset));
}

void Asset::TearDown() {
    if (std::exchange(m_dying, true))
        return;
    Guarded([this] { OnDestroy(); });
    auto& assets = Assets();
    assets.back()->m_slot = m_slot;
    std::swap(assets[m_slot], assets.back());
    Bury(std::move(assets.back()));
    assets.pop_back();
}

} // namespace Engine
