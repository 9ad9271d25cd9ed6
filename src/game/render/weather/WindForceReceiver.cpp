#include "game/render/weather/WindForceReceiver.h"

#include "engine/scene/types/RegisterType.h"
#include "game/render/weather/WindForceManager.h"

namespace Game {
namespace {

const RegisterType<WindForceReceiver, Behaviour> registered("WindForceReceiver");

const PropertyId kWindForce("_CorvidWindForce");

} // namespace

void WindForceReceiver::Describe(TypeBuilder<WindForceReceiver>& type) {
    type.Field<&WindForceReceiver::cachedRenderers>("cachedRenderers");
}

void WindForceReceiver::OnCreate() {
    if (cachedRenderers.empty())
        for (const auto& renderer : Owner().GetComponentsInChildren<Renderer>(true))
            cachedRenderers.emplace_back(renderer);
    if (cachedRenderers.empty()) {
        Destroy(Handle<Object>(*this));
        return;
    }
    CacheSlots();
}

void WindForceReceiver::CacheSlots() {
    cachedMaterials.assign(cachedRenderers.size(), {});
    cachedBlocks.assign(cachedRenderers.size(), {});
    for (std::size_t i = 0; i < cachedRenderers.size(); ++i) {
        if (!cachedRenderers[i])
            continue;
        cachedMaterials[i] = cachedRenderers[i]->SharedMaterials();
        cachedBlocks[i].assign(cachedMaterials[i].size(), cachedRenderers[i]->properties);
    }
}

void WindForceReceiver::OnUpdate() {
    if (WindForceManager::current)
        windForce = WindForceManager::current->CalculateWindForce(GetTransform().Position());
    // The caches were sized at creation; renderers listed since then get no wind.
    const std::size_t count = std::min(cachedRenderers.size(), cachedBlocks.size());
    for (std::size_t i = 0; i < count; ++i) {
        Renderer* renderer = cachedRenderers[i].Get();
        if (!renderer)
            continue;
        // The engine's renderers hold one block for all their slots, so each slot's block is read from it
        // and written back to it.
        for (PropertyBlock& block : cachedBlocks[i]) {
            block = renderer->properties;
            block.SetVector(kWindForce, windForce);
            renderer->properties = block;
        }
    }
}

} // namespace Game
