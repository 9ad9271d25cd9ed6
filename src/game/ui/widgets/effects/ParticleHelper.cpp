/*
 * Switches emission by setting each system's maxParticles to 0 or back to its stored limit. The
 * list is gathered once, on the first SetEmit, and reused by later calls.
 */
#include "game/ui/widgets/effects/ParticleHelper.h"

#include "base/Log.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<ParticleHelper, Behaviour> registered("ParticleHelper");
}

void ParticleHelper::SetEmit(int count) {
    if (!m_found) {
        for (const Handle<ParticleSystem>& system : GetComponentsInChildrenRecursive(Owner())) {
            // The limit is stored before it is zeroed, as it could not be restored otherwise.
            particleInfos.push_back({system, system->main.maxParticles});
            system->main.maxParticles = 0;
        }
        // Set even when none was found, so systems added later are not picked up.
        m_found = true;
    }
    for (const ParticleInfo& info : particleInfos) {
        // A system may have been destroyed since the search.
        if (info.particle)
            info.particle->main.maxParticles = count != 0 ? info.maxCount : 0;
    }
}

std::vector<Handle<ParticleSystem>> ParticleHelper::GetComponentsInChildrenRecursive(SceneObject& parent) {
    Log::Info(parent.Name());
    std::vector<Handle<ParticleSystem>> found;
    for (const auto& system : parent.GetComponents<ParticleSystem>())
        found.push_back(system);
    for (const auto& child : parent.Children()) {
        for (const Handle<ParticleSystem>& system : GetComponentsInChildrenRecursive(*child))
            found.push_back(system);
    }
    return found;
}

} // namespace Game
