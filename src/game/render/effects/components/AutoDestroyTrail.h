#pragma once

#include "game/render/effects/components/AutoDestroy.h"

namespace Engine {
class TrailRenderer;
}

namespace Game {

/// Lets a lingering trail fade until its time is up.
class AutoDestroyTrail final : public AutoDestroy {
public:
    static void Describe(TypeBuilder<AutoDestroyTrail>& type);

    Handle<TrailRenderer> trail;

private:
    void OnUpdate() override;
};

} // namespace Game
