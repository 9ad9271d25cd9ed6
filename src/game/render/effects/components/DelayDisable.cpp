#include "game/render/effects/components/DelayDisable.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<DelayDisable, Behaviour> registered("DelayDisable");

} // namespace

void DelayDisable::Describe(TypeBuilder<DelayDisable>& type) {
    type.Field<&DelayDisable::time>("time");
}

void DelayDisable::OnUpdate() {
    m_timer += Time::Delta();
    if (time <= m_timer)
        Owner().SetActive(false);
}

} // namespace Game
