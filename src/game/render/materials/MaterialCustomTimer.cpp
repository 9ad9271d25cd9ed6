/*
 * Keeps a clock in `_timer` and hands it to the renderer found by Start, through the renderer's
 * own property values.
 */
#include "game/render/materials/MaterialCustomTimer.h"

#include "engine/graphics/components/Renderer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const PropertyId kEnableCustomTime("_EnableCustomTime");
const PropertyId CUSTOM_TIME("_CustomTime");

const RegisterType<MaterialCustomTimer, Behaviour> registered("MaterialCustomTimer");

} // namespace

void MaterialCustomTimer::Describe(TypeBuilder<MaterialCustomTimer>& type) {
    type.Field<&MaterialCustomTimer::resetTimeWhenEnable>("resetTimeWhenEnable")
        .Field<&MaterialCustomTimer::associatedWithSpeed>("associatedWithSpeed");
}

void MaterialCustomTimer::Start() {
    _renderer = Owner().GetComponent<Renderer>();
    if (_renderer)
        _renderer->properties.SetFloat(kEnableCustomTime, 1);
}

void MaterialCustomTimer::OnEnable() {
    if (resetTimeWhenEnable)
        _timer = 0;
}

void MaterialCustomTimer::OnUpdate() {
    // Without a renderer the clock stands still too.
    if (!_renderer)
        return;
    // The components are t/20, t, 2t and 3t, so a timer of 2 gives (0.1, 2, 4, 6). Writing before
    // advancing lets a reset clock show 0 first.
    _renderer->properties.SetVector(CUSTOM_TIME, {0.05f * _timer, _timer, 2 * _timer, 3 * _timer});
    _timer += Time::Delta() * std::max(_speed, 0.0f);
}

} // namespace Game
