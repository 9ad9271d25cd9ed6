#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/fish/EntityColliderCallback.h"

namespace Game {

/// On the root of a model's template: tells the entity that loads it where its parts are. Any may be empty.
class EntityResInfo final : public Component {
public:
    static void Describe(TypeBuilder<EntityResInfo>& type);

    Handle<BoxCollider> boxcollider;
    Handle<EntityColliderCallback> ColliderCallback;
    Handle<Animator> animator;
};

} // namespace Game
