#pragma once

#include "engine/math/Geometry.h"

namespace Engine {

class Random;
struct ShapeModule;

/// When a particle is picked: for the spread modes that sweep or spread over a burst.
struct ShapeMoment {
    /// Seconds into the system's cycle, and its duration.
    float time = 0;
    float duration = 1;
    /// The particle's place in its burst, and the burst's size; 0 of 1 outside bursts.
    int index = 0;
    int count = 1;
};

/// A random start and direction for a particle, in the space of its system's object. A shape that cannot be
/// sampled here (a sprite, or a mesh without vertices) emits from the origin along +z, and says so once in
/// the log.
Ray SampleShape(const ShapeModule& shape, Random& random, const ShapeMoment& moment = {});

} // namespace Engine
