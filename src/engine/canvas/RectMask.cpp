/*
 * Registers the clip as a behaviour and describes its padding, the one field it has.
 */
#include "engine/canvas/RectMask.h"

#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<RectMask, Behaviour> registered("RectMask");
}

void RectMask::Describe(TypeBuilder<RectMask>& type) {
    type.Field<&RectMask::padding>("padding");
}

} // namespace Engine::UI
