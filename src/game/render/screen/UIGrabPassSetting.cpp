/*
 * Lists the fields of the grab settings under their data names, which lets the feature describe
 * them as its single "settings" field.
 */
#include "game/render/screen/UIGrabPassSetting.h"

#include "engine/graphics/shading/Material.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {

void UIGrabPassSetting::Describe(TypeBuilder<UIGrabPassSetting>& type) {
    type.Field<&UIGrabPassSetting::renderScale>("renderScale")
        .Field<&UIGrabPassSetting::uiCameraName>("uiCameraName")
        .Field<&UIGrabPassSetting::blurredMaterial>("blurredMaterial");
}

} // namespace Game
