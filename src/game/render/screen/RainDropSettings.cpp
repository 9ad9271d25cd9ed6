/*
 * Binds each rain setting to the name it is listed under.
 */
#include "game/render/screen/RainDropSettings.h"

#include "engine/graphics/shading/Material.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {

void RainDropSettings::Describe(TypeBuilder<RainDropSettings>& type) {
    // Nothing is range-checked here: CustomRenderPass clamps `rtQuality` and `blurDownSampleNum`
    // where it uses them, and a `blurIterations` of 0 or less just skips the loop.
    type.Field<&RainDropSettings::renderPassEvent>("renderPassEvent")
        .Field<&RainDropSettings::blurMaterial>("blurMaterial")
        .Field<&RainDropSettings::rainMaterial>("rainMaterial")
        .Field<&RainDropSettings::blur>("blur")
        .Field<&RainDropSettings::blurDownSampleNum>("blurDownSampleNum")
        .Field<&RainDropSettings::blurSpreadSize>("blurSpreadSize")
        .Field<&RainDropSettings::blurIterations>("blurIterations")
        .Field<&RainDropSettings::rtQuality>("rtQuality")
        .Field<&RainDropSettings::fade>("fade")
        .Field<&RainDropSettings::intensity>("intensity");
}

} // namespace Game
