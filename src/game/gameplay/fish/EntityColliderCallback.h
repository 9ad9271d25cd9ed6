#pragma once

#include "base/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Game {

/// Passes clicks on a model's collider to the entity that has loaded the model.
class EntityColliderCallback final : public Component {
public:
    /// For whatever detects the click.
    void OnColliderClick(Vector3 pos) const { OnColliderCallBack(pos); }

    Event<void(Vector3)> OnColliderCallBack;
};

} // namespace Game
