/*
 * Exposes grid layouts, scroll views and rectangular masks to scripts under "Engine.UI". A single
 * Bind function registers each enum ahead of the class it belongs with, and the static object at
 * the end hands that function over.
 */
#include "engine/canvas/RectMask.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

using namespace UI;

void Bind(Module& module) {
    Enum<GridAxis>(module, "GridAxis",
                   {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
    // Registered before GridLayout, which pairs the constraint with a separate constraintCount.
    // Scripts set the two one at a time, each through its own setter.
    Enum<GridConstraint>(module, "GridConstraint",
                         {{"Flexible", GridConstraint::Flexible},
                          {"FixedColumnCount", GridConstraint::FixedColumnCount},
                          {"FixedRowCount", GridConstraint::FixedRowCount}});
    // All seven properties are written through setters and none is bound as a bare field, so
    // script changes pass through the layout's own code.
    Class<GridLayout, Behaviour>(module, "GridLayout")
        .Variable<&GridLayout::CellSize, &GridLayout::SetCellSize>("cellSize")
        .Variable<&GridLayout::Spacing, &GridLayout::SetSpacing>("spacing")
        .Variable<&GridLayout::Padding, &GridLayout::SetPadding>("padding")
        .Variable<&GridLayout::StartAxis, &GridLayout::SetStartAxis>("startAxis")
        .Variable<&GridLayout::Constraint, &GridLayout::SetConstraint>("constraint")
        .Variable<&GridLayout::ConstraintCount, &GridLayout::SetConstraintCount>("constraintCount")
        .Variable<&GridLayout::ChildAlignment, &GridLayout::SetChildAlignment>("childAlignment");

    Enum<MovementType>(module, "MovementType",
                       {{"Unrestricted", MovementType::Unrestricted},
                        {"Elastic", MovementType::Elastic},
                        {"Clamped", MovementType::Clamped}});
    // normalizedPosition has a getter alone, so scripts move the view by calling
    // SetNormalizedPosition. The lambda fixes that call to a single Vector2. velocity is a plain
    // writable field, offered beside StopMovement, and the movement settings from movementType to
    // scrollSensitivity are also fields that run no setter when assigned.
    Class<ScrollView, Behaviour>(module, "ScrollView")
        .Function<&ScrollView::StopMovement>("StopMovement")
        .Function("SetNormalizedPosition",
                  [](ScrollView& self, Vector2 position) { self.SetNormalizedPosition(position); })
        .Variable<&ScrollView::NormalizedPosition>("normalizedPosition")
        .Variable<&ScrollView::IsDragging>("isDragging")
        .Variable<&ScrollView::content>("content")
        .Variable<&ScrollView::viewport>("viewport")
        .Variable<&ScrollView::horizontal>("horizontal")
        .Variable<&ScrollView::vertical>("vertical")
        .Variable<&ScrollView::movementType>("movementType")
        .Variable<&ScrollView::elasticity>("elasticity")
        .Variable<&ScrollView::inertia>("inertia")
        .Variable<&ScrollView::decelerationRate>("decelerationRate")
        .Variable<&ScrollView::scrollSensitivity>("scrollSensitivity")
        .Variable<&ScrollView::velocity>("velocity")
        .Event<&ScrollView::onValueChanged>("onValueChanged");

    // padding is the only member bound for the mask itself; the rest comes from Behaviour.
    Class<RectMask, Behaviour>(module, "RectMask").Variable<&RectMask::padding>("padding");
}

// A class added to Bind needs no further registration, because this one object covers the whole
// function.
const Bindings bindings("Engine.UI", Bind);

} // namespace
} // namespace Game
