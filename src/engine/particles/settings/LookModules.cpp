/*
 * Lists by name the members of the modules for colour, size, turning, texture tiles and custom
 * data, so that TypeBuilder can reach them through member pointers. Each name is a string of its
 * own: renaming a member leaves the described name as it was. ParticleModule has no Describe, so
 * each module that derives from it names `enabled` itself.
 */
#include "engine/particles/settings/LookModules.h"

#include "engine/particles/settings/Codecs.h"
#include "engine/particles/settings/ReadLimits.h"

namespace Engine {

// `range` matters only while `color` is in Gradient or TwoGradients mode: the other modes ignore
// the time they are evaluated at, so the speed changes nothing.
void ColorBySpeedModule::Describe(TypeBuilder<ColorBySpeedModule>& type) {
    type.Field<&ColorBySpeedModule::enabled>("enabled")
        .Field<&ColorBySpeedModule::color>("color")
        .Field<&ColorBySpeedModule::range>("range");
}

// The sizes start as the constant 1, which is the same at any speed; `range` takes effect once a
// curve is set.
void SizeBySpeedModule::Describe(TypeBuilder<SizeBySpeedModule>& type) {
    type.Field<&SizeBySpeedModule::enabled>("enabled")
        .Field<&SizeBySpeedModule::size>("size")
        .Field<&SizeBySpeedModule::x>("x")
        .Field<&SizeBySpeedModule::y>("y")
        .Field<&SizeBySpeedModule::z>("z")
        .Field<&SizeBySpeedModule::separateAxes>("separateAxes")
        .Field<&SizeBySpeedModule::range>("range");
}

// Only `z` starts at 45: in the header's `x, y, z = 45` the initialiser belongs to the last name,
// and x and y start at 0.
void RotationOverLifetimeModule::Describe(TypeBuilder<RotationOverLifetimeModule>& type) {
    type.Field<&RotationOverLifetimeModule::enabled>("enabled")
        .Field<&RotationOverLifetimeModule::x>("x")
        .Field<&RotationOverLifetimeModule::y>("y")
        .Field<&RotationOverLifetimeModule::z>("z")
        .Field<&RotationOverLifetimeModule::separateAxes>("separateAxes");
}

void RotationBySpeedModule::Describe(TypeBuilder<RotationBySpeedModule>& type) {
    type.Field<&RotationBySpeedModule::enabled>("enabled")
        .Field<&RotationBySpeedModule::x>("x")
        .Field<&RotationBySpeedModule::y>("y")
        .Field<&RotationBySpeedModule::z>("z")
        .Field<&RotationBySpeedModule::separateAxes>("separateAxes")
        .Field<&RotationBySpeedModule::range>("range");
}

void TextureSheetAnimationModule::Describe(TypeBuilder<TextureSheetAnimationModule>& type) {
    using namespace ParticleReadLimits;
    // The tile counts go through a getter and a setter given the bounds 1 and kMaxTiles, while the
    // other members are plain fields. Their name stands twice, as an argument of the setter and as
    // the property's own, so a rename touches both.
    type.Field<&TextureSheetAnimationModule::enabled>("enabled")
        .Field<&TextureSheetAnimationModule::mode>("mode")
        .Field<&TextureSheetAnimationModule::timeMode>("timeMode")
        .Field<&TextureSheetAnimationModule::fps>("fps")
        .Property<&GetNumber<&TextureSheetAnimationModule::numTilesX>,
                  &SetWithin<&TextureSheetAnimationModule::numTilesX, 1, kMaxTiles, "numTilesX">>("numTilesX")
        .Property<&GetNumber<&TextureSheetAnimationModule::numTilesY>,
                  &SetWithin<&TextureSheetAnimationModule::numTilesY, 1, kMaxTiles, "numTilesY">>("numTilesY")
        .Field<&TextureSheetAnimationModule::animation>("animation")
        .Field<&TextureSheetAnimationModule::rowMode>("rowMode")
        .Field<&TextureSheetAnimationModule::frameOverTime>("frameOverTime")
        .Field<&TextureSheetAnimationModule::startFrame>("startFrame")
        .Field<&TextureSheetAnimationModule::cycleCount>("cycleCount")
        .Field<&TextureSheetAnimationModule::rowIndex>("rowIndex")
        .Field<&TextureSheetAnimationModule::uvChannelMask>("uvChannelMask")
        .Field<&TextureSheetAnimationModule::speedRange>("speedRange");
}

void CustomDataModule::Describe(TypeBuilder<CustomDataModule>& type) {
    type.Field<&CustomDataModule::enabled>("enabled")
        .Field<&CustomDataModule::custom1>("custom1")
        .Field<&CustomDataModule::custom2>("custom2");
}

// Both streams have this type, so a member added here is described for custom1 and custom2 alike.
void CustomDataModule::Stream::Describe(TypeBuilder<CustomDataModule::Stream>& type) {
    type.Field<&CustomDataModule::Stream::mode>("mode")
        .Field<&CustomDataModule::Stream::vectorComponentCount>("vectorComponentCount")
        .Field<&CustomDataModule::Stream::x>("x")
        .Field<&CustomDataModule::Stream::y>("y")
        .Field<&CustomDataModule::Stream::z>("z")
        .Field<&CustomDataModule::Stream::w>("w")
        .Field<&CustomDataModule::Stream::color>("color");
}

} // namespace Engine
