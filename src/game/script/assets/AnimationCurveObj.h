#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Curve.h"
#include "game/core/Prelude.h"

namespace Game {

/// A curve for scripts to evaluate. Its file ends in ".asset" and holds `{"curve": [[time, value], ...]}`.
class AnimationCurveObj final : public Asset {
public:
    Curve GetCurve() const { return curve; }

    Curve curve;
};

} // namespace Game
