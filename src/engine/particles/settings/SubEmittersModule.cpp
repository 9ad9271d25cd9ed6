/*
 * Names the fields of the sub-emitter module and of its list entries for the type system. The two
 * descriptions belong together: `emitters` is a list of Emitter values, whose own fields the
 * nested description names.
 */
#include "engine/particles/settings/SubEmittersModule.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/settings/Codecs.h"

namespace Engine {

void SubEmittersModule::Describe(TypeBuilder<SubEmittersModule>& type) {
    type.Field<&SubEmittersModule::enabled>("enabled").Field<&SubEmittersModule::emitters>("emitters");
}

void SubEmittersModule::Emitter::Describe(TypeBuilder<SubEmittersModule::Emitter>& type) {
    type.Field<&SubEmittersModule::Emitter::system>("system")
        .Field<&SubEmittersModule::Emitter::type>("type")
        .Field<&SubEmittersModule::Emitter::properties>("properties")
        .Field<&SubEmittersModule::Emitter::emitProbability>("emitProbability");
}

} // namespace Engine
