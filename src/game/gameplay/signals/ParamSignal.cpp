/*
 * Registers the marker type under its name and lists its two fields for the type system.
 */
#include "game/gameplay/signals/ParamSignal.h"

namespace Game {
namespace {

const RegisterMarker<ParamSignal> registered("ParamSignal");

} // namespace

void ParamSignal::Describe(TypeBuilder<ParamSignal>& type) {
    type.Field<&ParamSignal::id>("id").Field<&ParamSignal::param>("param");
}

} // namespace Game
