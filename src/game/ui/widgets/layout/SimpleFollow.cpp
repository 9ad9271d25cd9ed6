/*
 * Copies another rectangle's anchored position, shifted, onto the owner each late update, with no
 * conversion between parents or anchors; without a target the owner stays put.
 */
#include "game/ui/widgets/layout/SimpleFollow.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<SimpleFollow, Behaviour> registered("SimpleFollow");
}

void SimpleFollow::Describe(TypeBuilder<SimpleFollow>& type) {
    type.Field<&SimpleFollow::target>("target").Field<&SimpleFollow::anchorPosiOffset>("anchorPosiOffset");
}

void SimpleFollow::OnLateUpdate() {
    if (target)
        UI::RectTransform::Of(Owner()).SetAnchoredPosition(target->AnchoredPosition() + anchorPosiOffset);
}

} // namespace Game
