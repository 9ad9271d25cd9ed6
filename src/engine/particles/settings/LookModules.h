#pragma once

#include "engine/particles/settings/ParticleModule.h"

/// The modules that change how particles look as they age or speed. A by-speed module reads its curve at
/// the particle's speed between the two ends of its range.
namespace Engine {

struct ColorBySpeedModule : ParticleModule {
    static void Describe(TypeBuilder<ColorBySpeedModule>& type);

    MinMaxGradient color;
    Vector2 range{0, 1};
};

struct SizeBySpeedModule : ParticleModule {
    static void Describe(TypeBuilder<SizeBySpeedModule>& type);

    MinMaxCurve size = 1;
    MinMaxCurve x = 1, y = 1, z = 1;
    bool separateAxes = false;
    Vector2 range{0, 1};
};

/// Degrees a second; a billboard turns by z alone.
struct RotationOverLifetimeModule : ParticleModule {
    static void Describe(TypeBuilder<RotationOverLifetimeModule>& type);

    MinMaxCurve x, y, z = 45;
    bool separateAxes = false;
};

struct RotationBySpeedModule : ParticleModule {
    static void Describe(TypeBuilder<RotationBySpeedModule>& type);

    MinMaxCurve x, y, z = 45;
    bool separateAxes = false;
    Vector2 range{0, 1};
};

enum class AnimationMode { Grid, Sprites };
enum class AnimationTimeMode { Lifetime, Speed, FPS };
enum class AnimationType { WholeSheet, SingleRow };
enum class AnimationRowMode { Custom, Random, MeshIndex };

/// Shows each particle one tile of its texture, counted from the top left, row by row. Over the lifetime
/// `frameOverTime` runs `cycleCount` times from 0 (the first tile) to 1 (past the last); by speed it runs
/// once over the speed range; by frames a second it counts tiles. Sprites are not drawn here.
struct TextureSheetAnimationModule : ParticleModule {
    static void Describe(TypeBuilder<TextureSheetAnimationModule>& type);

    AnimationMode mode = AnimationMode::Grid;
    AnimationTimeMode timeMode = AnimationTimeMode::Lifetime;
    float fps = 30;
    int numTilesX = 1, numTilesY = 1;
    AnimationType animation = AnimationType::WholeSheet;
    AnimationRowMode rowMode = AnimationRowMode::Custom;
    MinMaxCurve frameOverTime = MinMaxCurve(Curve::Linear(0, 0, 1, 1));
    /// In tiles.
    MinMaxCurve startFrame;
    int cycleCount = 1;
    int rowIndex = 0;
    /// Stored only: the tile goes to the first texture coordinates.
    int uvChannelMask = -1;
    Vector2 speedRange{0, 1};
};

enum class CustomDataMode { Disabled, Vector, Color };

/// Up to four numbers or a colour for each particle over its life, in two streams that shaders read from
/// the second texture coordinates (the first two numbers of the first stream).
struct CustomDataModule : ParticleModule {
    static void Describe(TypeBuilder<CustomDataModule>& type);

    struct Stream {
        static void Describe(TypeBuilder<Stream>& type);

        CustomDataMode mode = CustomDataMode::Disabled;
        /// Of the numbers, those past the count are 0.
        int vectorComponentCount = 4;
        MinMaxCurve x, y, z, w;
        MinMaxGradient color;
    };

    Stream custom1, custom2;
};

} // namespace Engine
