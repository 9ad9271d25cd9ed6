#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

#include <vector>

namespace Game::Tools {

/// Tries the outline effect from the keyboard: O turns its switch over, A puts `outlineObject` on the
/// effect's layer 0 and R takes them off again. Without an outline effect A and R do nothing. Main thread
/// only.
class OutlineTest final : public Behaviour {
public:
    static void Describe(TypeBuilder<OutlineTest>& type);

    std::vector<Handle<SceneObject>> outlineObject;

private:
    void OnUpdate() override;
};

} // namespace Game::Tools
