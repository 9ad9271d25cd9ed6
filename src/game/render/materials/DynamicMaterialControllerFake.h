#pragma once

#include "game/render/materials/DynamicMaterialControl.h"

namespace Game {

/// The same control without the material swaps, for templates that only want their renderers to draw
/// with copies of their own. Scripts do not reach it.
class DynamicMaterialControllerFake final : public DynamicMaterialControl<DynamicMaterialControllerFake> {
public:
    static void Describe(TypeBuilder<DynamicMaterialControllerFake>& type) { DescribeFields(type); }
};

} // namespace Game
