/*
 * Registers the volume component, names its three blended fields and resets them where a blend
 * starts.
 */
#include "game/render/screen/BrightnessSaturationContrast.h"

namespace Game {
namespace {

const RegisterVolumeComponent<BrightnessSaturationContrast> registered("BrightnessSaturationContrast");

} // namespace

void BrightnessSaturationContrast::Describe(TypeBuilder<BrightnessSaturationContrast>& type) {
    type.Field<&BrightnessSaturationContrast::brightness>("brightness")
        .Field<&BrightnessSaturationContrast::saturation>("saturation")
        .Field<&BrightnessSaturationContrast::contrast>("contrast");
}

void BrightnessSaturationContrast::StartBlend() {
    // Only `value` is reset; `overrideState` stays as it is, and AdditionPostProcessPass reads it
    // to decide whether the value counts.
    for (ClampedFloatParameter* parameter : {&brightness, &saturation, &contrast})
        parameter->value = kNeutral;
}

} // namespace Game
