#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/core/Prelude.h"

namespace Game::FlockMath {

/// Zero for a vector of length 1e-5 or less, which the flock treats as no direction.
inline Vector3 Normalise(Vector3 vector) {
    const float length = vector.Magnitude();
    return length > 1e-5f ? vector / length : Vector3();
}

/// A uniform point of the ball of radius 1.
Vector3 InsideUnitSphere(Random& random);
/// A uniform rotation.
Quaternion RandomRotation(Random& random);

} // namespace Game::FlockMath
