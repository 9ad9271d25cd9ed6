#pragma once

#include "engine/math/Geometry.h"

namespace Engine {

class Random;
struct ShapeModule;

/// A random start and direction for a particle, in the space of its system's object.
Ray SampleShape(const ShapeModule& shape, Random& random);

} // namespace Engine
