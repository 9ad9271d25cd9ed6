#pragma once

#include "engine/math/Color.h"
#include "engine/particles/settings/SubEmittersModule.h"

namespace Engine {

/// What a particle hands its sub-emitters at its birth, a collision or its death. World space.
struct SubEmission {
    SubEmitterType type = SubEmitterType::Birth;
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1;
    float rotation = 0;
    float lifetime = 1;
};

} // namespace Engine
