/*
 * Copies one field, unclamped, into shader state that the whole process shares, so the last of
 * several enabled controllers to update wins, and disabling one writes 0 until another updates.
 */
#include "game/render/weather/WetnessController.h"

#include "engine/graphics/shading/Shader.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<WetnessController, Behaviour> registered("WetnessController");

const PropertyId kWetness("_CorvidWetness");

} // namespace

void WetnessController::Describe(TypeBuilder<WetnessController>& type) {
    type.Field<&WetnessController::wetness>("wetness");
}

void WetnessController::OnUpdate() {
    Shader::Globals().SetFloat(kWetness, wetness);
}

void WetnessController::OnDisable() {
    Shader::Globals().SetFloat(kWetness, 0);
}

} // namespace Game
