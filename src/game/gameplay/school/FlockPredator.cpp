/*
 * Registers the predator as a scene component and names the two fields that scene data can set.
 */
#include "game/gameplay/school/FlockPredator.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<FlockPredator, Behaviour> registered("FlockPredator");

} // namespace

void FlockPredator::Describe(TypeBuilder<FlockPredator>& type) {
    type.Field<&FlockPredator::fleeRadius>("fleeRadius").Field<&FlockPredator::drawGizmos>("drawGizmos");
}

} // namespace Game
