/*
 * Runs the timer of a screen splash and writes its values into the static fields of
 * SimpleScreenWaterRendererFeature. ShowSplashDecay starts the timer, and OnUpdate samples both
 * curves until the time is up, then clears the feature's flag.
 */
#include "game/render/screen/SimpleScreenWaterManager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/screen/SimpleScreenWaterRendererFeature.h"

namespace Game {
namespace {

using Feature = SimpleScreenWaterRendererFeature;

const RegisterType<SimpleScreenWaterManager, Behaviour> registered("SimpleScreenWaterManager");

} // namespace

void SimpleScreenWaterManager::Describe(TypeBuilder<SimpleScreenWaterManager>& type) {
    type.Field<&SimpleScreenWaterManager::animCurve_disp>("animCurve_disp")
        .Field<&SimpleScreenWaterManager::animCurve_splash>("animCurve_splash")
        .Field<&SimpleScreenWaterManager::ScreenWaterTimeMax>("ScreenWaterTimeMax");
}

void SimpleScreenWaterManager::ShowSplashDecay(float decay) {
    Show = true;
    // A call during a running splash restarts it from zero instead of adding a second one.
    ScreenWaterTimer = 0;
    Feature::Decay = decay;
    Feature::IsEnable = true;
}

void SimpleScreenWaterManager::OnCreate() {
    Instance = this;
    KeepAcrossScenes(Owner());
}

void SimpleScreenWaterManager::OnUpdate() {
    if (!Show)
        return;
    ScreenWaterTimer += Time::Delta();
    Feature::Intensity = animCurve_disp.Evaluate(ScreenWaterTimer);
    Feature::SplashAnim = animCurve_splash.Evaluate(ScreenWaterTimer);
    // Tested after the curves are sampled: with a maximum of 2, a timer at 2.01 still writes its
    // values and then ends the splash.
    if (ScreenWaterTimer > ScreenWaterTimeMax) {
        Feature::IsEnable = false;
        Show = false;
    }
}

void SimpleScreenWaterManager::OnDestroy() {
    // The flag is static and outlives this object, so a splash cut short would otherwise stay on.
    Feature::IsEnable = false;
    if (Instance == this)
        Instance = nullptr;
}

} // namespace Game
