#pragma once

#include "engine/particles/settings/ParticleModule.h"

namespace Engine {

enum class NoiseQuality { Low, Medium, High };

/// Turbulence: a smooth random field that pushes particles, in units a second, and may also turn and size
/// them. The field scrolls over time; with damping its strength is divided by its frequency. Remapping reads
/// the field, from -1 to 1, through curves from 0 to 1.
struct NoiseModule : ParticleModule {
    static void Describe(TypeBuilder<NoiseModule>& type);

    bool separateAxes = false;
    MinMaxCurve strength = 1;
    MinMaxCurve strengthX = 1, strengthY = 1, strengthZ = 1;
    /// Field cells a unit.
    float frequency = 0.5f;
    bool damping = true;
    int octaveCount = 1;
    float octaveMultiplier = 0.5f;
    float octaveScale = 2;
    /// Stored only: every quality is the high one.
    NoiseQuality quality = NoiseQuality::High;
    MinMaxCurve scrollSpeed;
    bool remapEnabled = false;
    MinMaxCurve remap = MinMaxCurve(Curve::Linear(0, -1, 1, 1));
    MinMaxCurve remapX = MinMaxCurve(Curve::Linear(0, -1, 1, 1));
    MinMaxCurve remapY = MinMaxCurve(Curve::Linear(0, -1, 1, 1));
    MinMaxCurve remapZ = MinMaxCurve(Curve::Linear(0, -1, 1, 1));
    MinMaxCurve positionAmount = 1;
    /// Degrees a second at full strength.
    MinMaxCurve rotationAmount;
    /// A share of the size at full strength.
    MinMaxCurve sizeAmount;
};

} // namespace Engine
