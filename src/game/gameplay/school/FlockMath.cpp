/*
 * Draws random points and rotations from the generator that the caller passes in.
 */
#include "game/gameplay/school/FlockMath.h"

#include "engine/math/Math.h"

#include <cmath>

namespace Game::FlockMath {

Vector3 InsideUnitSphere(Random& random) {
    // Volume grows with the cube of the radius, so the cube root keeps the centre from crowding: a
    // draw of 0.125 gives radius 0.5.
    return random.OnUnitSphere() * std::cbrt(random.Unit());
}

Quaternion RandomRotation(Random& random) {
    const float u1 = random.Unit(), u2 = random.Unit() * 2 * Math::kPi, u3 = random.Unit() * 2 * Math::kPi;
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    // The squares of `a` and `b` add up to 1, so the quaternion has unit length.
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

} // namespace Game::FlockMath
