/*
 * Describes the noise settings to TypeBuilder, pairing each member with a name.
 */
#include "engine/particles/settings/NoiseModule.h"

#include "engine/particles/settings/Codecs.h"

namespace Engine {

// The default remap curves change nothing: a field value f is read at (f + 1) / 2 on a line from
// -1 to 1, so 0.5 is read at 0.75 and gives 0.5 again. rotationAmount and sizeAmount start at 0
// and positionAmount at 1, so by default the noise moves particles without turning or sizing them.
void NoiseModule::Describe(TypeBuilder<NoiseModule>& type) {
    type.Field<&NoiseModule::enabled>("enabled")
        .Field<&NoiseModule::separateAxes>("separateAxes")
        .Field<&NoiseModule::strength>("strength")
        .Field<&NoiseModule::strengthX>("strengthX")
        .Field<&NoiseModule::strengthY>("strengthY")
        .Field<&NoiseModule::strengthZ>("strengthZ")
        .Field<&NoiseModule::frequency>("frequency")
        .Field<&NoiseModule::damping>("damping")
        .Field<&NoiseModule::octaveCount>("octaveCount")
        .Field<&NoiseModule::octaveMultiplier>("octaveMultiplier")
        .Field<&NoiseModule::octaveScale>("octaveScale")
        .Field<&NoiseModule::quality>("quality")
        .Field<&NoiseModule::scrollSpeed>("scrollSpeed")
        .Field<&NoiseModule::remapEnabled>("remapEnabled")
        .Field<&NoiseModule::remap>("remap")
        .Field<&NoiseModule::remapX>("remapX")
        .Field<&NoiseModule::remapY>("remapY")
        .Field<&NoiseModule::remapZ>("remapZ")
        .Field<&NoiseModule::positionAmount>("positionAmount")
        .Field<&NoiseModule::rotationAmount>("rotationAmount")
        .Field<&NoiseModule::sizeAmount>("sizeAmount");
}

} // namespace Engine
