#pragma once

#include "engine/graphics/volumes/VolumeComponent.h"
#include "game/core/Prelude.h"

namespace Game {

/// The colour adjustment that volumes blend; AdditionPostProcessPass draws it. Each value runs from 0 to 3,
/// and 1 leaves the picture as it is.
class BrightnessSaturationContrast final : public VolumeComponent {
public:
    static void Describe(TypeBuilder<BrightnessSaturationContrast>& type);

    BrightnessSaturationContrast() { Declare({&brightness, &saturation, &contrast}); }

    ClampedFloatParameter brightness{0, 0, 3};
    ClampedFloatParameter saturation{0, 0, 3};
    ClampedFloatParameter contrast{0, 0, 3};
};

} // namespace Game
