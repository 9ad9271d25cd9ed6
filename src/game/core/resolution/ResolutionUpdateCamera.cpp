/*
 * Puts its object at one of two stored local positions on creation, by the screen's shape.
 */
#include "game/core/resolution/ResolutionUpdateCamera.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/resolution/ResolutionFitter.h"

namespace Game {
namespace {

const RegisterType<ResolutionUpdateCamera, Behaviour> registered("ResolutionUpdateCamera");

} // namespace

void ResolutionUpdateCamera::Describe(TypeBuilder<ResolutionUpdateCamera>& type) {
    type.Field<&ResolutionUpdateCamera::Pos_Greater>("Pos_Greater")
        .Field<&ResolutionUpdateCamera::Pos_Smaller>("Pos_Smaller");
}

void ResolutionUpdateCamera::OnCreate() {
    // Measured afresh, so it does not depend on ResolutionFitter::Init having run. The threshold
    // is the one Init uses to choose between tablet and phone placements.
    const bool isWide = ResolutionFitter::MeasureScreen() >= ResolutionFitType::Approach_16_9;
    GetTransform().SetLocalPosition(isWide ? Pos_Greater : Pos_Smaller);
}

} // namespace Game
