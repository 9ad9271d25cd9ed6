#pragma once

#include "engine/graphics/volumes/VolumeComponent.h"
#include "game/core/Prelude.h"

namespace Game {

/// The colour adjustment that volumes blend; AdditionPostProcessPass draws it. Each value runs from 0 to 3,
/// and 1 leaves the picture as it is. A profile's values default to 0, but blending starts from 1, so that a
/// volume fades its adjustment in from an unchanged picture.
class BrightnessSaturationContrast final : public VolumeComponent {
public:
    static constexpr float kNeutral = 1;

    static void Describe(TypeBuilder<BrightnessSaturationContrast>& type);

    BrightnessSaturationContrast() { Declare({&brightness, &saturation, &contrast}); }

    void StartBlend() override;

    ClampedFloatParameter brightness{0, 0, 3};
    ClampedFloatParameter saturation{0, 0, 3};
    ClampedFloatParameter contrast{0, 0, 3};
};

} // namespace Game
