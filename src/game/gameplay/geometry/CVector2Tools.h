#pragma once

#include "engine/math/Vector.h"
#include "game/core/Prelude.h"

namespace Game::CVector2Tools {

Vector2 XZ(Vector3 v);

/// The shortest signed turn in degrees, clockwise: from +y to +x it is 90.
float DeltaAngle(Vector2 dir1, Vector2 dir2);
float DeltaAngleXZ(Vector3 dir1, Vector3 dir2);

/// Whether the segment crosses or touches the circle's line; one wholly inside does not.
bool LineCircleIntersect(Vector2 p1, Vector2 p2, Vector2 c, float r);

/// Whether the whole line, behind `p1` too, passes within `r` of `c`.
bool RayCircleIntersect(Vector2 p1, Vector2 dir, Vector2 c, float r);

} // namespace Game::CVector2Tools
