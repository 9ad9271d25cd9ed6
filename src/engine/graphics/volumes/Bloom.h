#pragma once

#include "engine/graphics/volumes/VolumeComponent.h"

namespace Engine {

/// A glow around what is brighter than the threshold, drawn for cameras that ask for post-processing.
class Bloom final : public VolumeComponent {
public:
    static void Describe(TypeBuilder<Bloom>& type);

    Bloom() { Declare({&intensity, &threshold, &softKnee, &scatter, &tint}); }

    /// Nothing is drawn at 0.
    ClampedFloatParameter intensity{0, 0, 100};
    /// The brightness, from 0 to 1 in each channel, at which the glow starts.
    ClampedFloatParameter threshold{0.9f, 0, 1};
    /// How far below the threshold the glow fades in, as a share of it.
    ClampedFloatParameter softKnee{0.5f, 0, 1};
    /// How far the glow spreads, from 0 to 1.
    ClampedFloatParameter scatter{0.7f, 0, 1};
    VolumeParameter<Color> tint{Color::White()};

    bool IsActive() const { return active && intensity.value > 0; }
};

} // namespace Engine
