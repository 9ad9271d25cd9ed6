#include "game/render/materials/MaterialCustomTimer.h"

#include "engine/graphics/components/Renderer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const PropertyId kEnableCustomTime("_EnableCustomTime");
const PropertyId kCustomTime("_CustomTime");

const RegisterType<MaterialCustomTimer, Behaviour> registered("MaterialCustomTimer");

} // namespace

void MaterialCustomTimer::Describe(TypeBuilder<MaterialCustomTimer>& type) {
    type.Field<&MaterialCustomTimer::resetTimeWhenEnable>("resetTimeWhenEnable")
        .Field<&MaterialCustomTimer::associatedWithSpeed>("associatedWithSpeed");
}

void MaterialCustomTimer::Start() {
    m_renderer = Owner().GetComponent<Renderer>();
    if (m_renderer)
        m_renderer->properties.SetFloat(kEnableCustomTime, 1);
}

void MaterialCustomTimer::OnEnable() {
    if (resetTimeWhenEnable)
        m_time = 0;
}

void MaterialCustomTimer::OnUpdate() {
    if (!m_renderer)
        return;
    m_renderer->properties.SetVector(kCustomTime, {0.05f * m_time, m_time, 2 * m_time, 3 * m_time});
    m_time += Time::Delta() * std::max(m_speed, 0.0f);
}

} // namespace Game
