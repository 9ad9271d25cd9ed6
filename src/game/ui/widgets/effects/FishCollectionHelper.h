#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Four values of the collection screen, which its scripts read and write.
class FishCollectionHelper : public Behaviour {
public:
    static void Describe(TypeBuilder<FishCollectionHelper>& type);

    float left = -5.3f;
    float right = 0.9f;
    Vector3 CameraZoomInDefaultPosition;
    Vector3 CameraZoomInDefaultRotation;
};

} // namespace Game
