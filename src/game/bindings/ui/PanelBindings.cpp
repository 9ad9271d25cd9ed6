/*
 * Binds `DrovelHelper`, so that scripts can pop a panel and adjust the tween target and closing
 * duration through plain members.
 */
#include "game/bindings/Bindings.h"
#include "game/ui/panels/DrovelHelper.h"

namespace Game {
namespace {

void BindPanels(Module& module) {
    Class<DrovelHelper, Behaviour>(module, "DrovelHelper")
        .Function<&DrovelHelper::PopPanel>("PopPanel")
        .Variable<&DrovelHelper::tweenerTarget>("tweenerTarget")
        .Variable<&DrovelHelper::durationClose>("durationClose");
}

const Bindings panels("", BindPanels);

} // namespace
} // namespace Game
