#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Plays a splash of water on the screen over about two seconds, from two curves over seconds; the
/// screen-water feature draws it. It survives scene loads.
class SimpleScreenWaterManager final : public Behaviour {
public:
    static void Describe(TypeBuilder<SimpleScreenWaterManager>& type);

    static inline SimpleScreenWaterManager* Instance = nullptr;

    /// Starts a splash from its beginning, with a decay of 1.
    void ShowSplash() { ShowSplashDecay(1); }
    void ShowSplashDecay(float decay);

    /// The splash's strength, and the state of its drops.
    Curve animCurve_disp;
    Curve animCurve_splash;
    bool Show = false;
    float ScreenWaterTimeMax = 2;
    float ScreenWaterTimer = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace Game
