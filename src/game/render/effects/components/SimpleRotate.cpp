#include "game/render/effects/components/SimpleRotate.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<SimpleRotate, Behaviour> registered("SimpleRotate");

} // namespace

void SimpleRotate::Describe(TypeBuilder<SimpleRotate>& type) {
    type.Field<&SimpleRotate::speed>("speed").Field<&SimpleRotate::axis>("axis");
}

void SimpleRotate::OnUpdate() {
    GetTransform().SetLocalRotation(Quaternion::AngleAxis(_angle, axis));
    // Wrapped, or a long run would leave too few digits for a frame's turn.
    _angle = std::fmod(_angle + speed * Time::Delta(), 360.0f);
}

} // namespace Game
