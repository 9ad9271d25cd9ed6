#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/core/Prelude.h"

namespace Game {

/// Which axis a school's swimming leaves flat: none, z or y.
enum class FishMovementAxis { XYZ, XY, XZ };

/// Where a controller computes its schools. `GPU` computes nothing: the records are only applied.
enum class FlockComputationMode { CPU, CPU_AND_ONE_THREAD, GPU };

/// Declared for scripts; nothing reads it.
enum class FlockRenderingMode { GAMEOBJECT, INSTANCING };

/// One fish of a school.
struct FishData {
    /// The heading from which it swims on, `velocity` of unit length; computed in that order in floats.
    Vector3 rotFwd() const { return (position + velocity) - position; }

    /// World space.
    Vector3 position;
    /// At most of unit length after a step.
    Vector3 velocity;
    /// World units per second.
    float speed = 0;
    /// Turn rate per second.
    float rot_speed = 0;
    /// For scripts, from 0 to 10.
    float speed_offset = 0;
    float scale = 1;
    /// The school moves it; otherwise it follows its node.
    bool isControlledByGroup = false;
    Handle<Transform> transform;

    bool operator==(const FishData&) const = default;
};

/// An obstacle: a box from its minimum corner, or a sphere with its radius in `size.x`.
struct CollisionArea {
    Vector3 position;
    Vector3 size;
    /// 0 a box, 1 a sphere.
    int type = 0;
};

/// Declared for scripts; nothing reads it.
struct PredatorData {
    Vector3 position;
    float radius = 0;
};

} // namespace Game
