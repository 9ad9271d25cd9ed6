/*
 * Lets scripts adjust a GentlyRotation component, with its limits, sensitivities and return to the
 * initial angle as variables, and SaveInitAngle as the one function.
 */
#include "game/bindings/Bindings.h"
#include "game/core/touch/GentlyRotation.h"

namespace Game {
namespace {

void Bind(Module& module) {
    // Behaviour is named as the base. No constructor is bound, so a script works on a component
    // that it is handed and does not make one by calling the class.
    Class<GentlyRotation, Behaviour>(module, "GentlyRotation")
        .Function<&GentlyRotation::SaveInitAngle>("SaveInitAngle")
        .Variable<&GentlyRotation::maxXAngle>("maxXAngle")
        .Variable<&GentlyRotation::maxYAngle>("maxYAngle")
        .Variable<&GentlyRotation::touchSensitivity>("touchSensitivity")
        .Variable<&GentlyRotation::elasticity>("elasticity")
        .Variable<&GentlyRotation::elasticityMaxAngleFactor>("elasticityMaxAngleFactor")
        .Variable<&GentlyRotation::enableGyroscope>("enableGyroscope")
        .Variable<&GentlyRotation::gyroScopeSensitivity>("gyroScopeSensitivity")
        .Variable<&GentlyRotation::LerpAngleToInit>("LerpAngleToInit")
        .Variable<&GentlyRotation::LerpSpeed>("LerpSpeed");
}

const Bindings bindings("Framework.Utils.PlinthEx", Bind);

} // namespace
} // namespace Game
