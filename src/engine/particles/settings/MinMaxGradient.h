#pragma once

#include "engine/particles/settings/Gradient.h"

namespace Engine {

/// A colour that may vary over time, at random, or both. The modes with one value use the maximum.
struct MinMaxGradient {
    /// RandomColor is a random point of the gradient.
    enum class Mode { Color, Gradient, TwoColors, TwoGradients, RandomColor };

    MinMaxGradient(Color color = Color::White()) : colorMax(color) {}
    MinMaxGradient(Color min, Color max) : mode(Mode::TwoColors), colorMin(min), colorMax(max) {}
    explicit MinMaxGradient(Gradient gradient) : mode(Mode::Gradient), gradientMax(std::move(gradient)) {}

    /// Both from 0 to 1; `chance` picks between the minimum and the maximum.
    Color Evaluate(float time, float chance) const;

    Mode mode = Mode::Color;
    Gradient gradientMin, gradientMax;
    Color colorMin = Color::White(), colorMax = Color::White();
};

} // namespace Engine
