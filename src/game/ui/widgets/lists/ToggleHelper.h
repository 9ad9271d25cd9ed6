#pragma once

#include "engine/canvas/controls/Toggle.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// An object whose graphic takes one colour while the toggle is on and another while it is off.
struct HelperElement {
    static void Describe(TypeBuilder<HelperElement>& type);

    Handle<SceneObject> target;
    Color selected = Color::White();
    Color unselect = Color::Black();
};

/// Colours a set of graphics after the state of the toggle on its object.
class ToggleHelper : public Behaviour {
public:
    static void Describe(TypeBuilder<ToggleHelper>& type);

    void SetToggleSelectColor(bool value);

    std::vector<HelperElement> targetList;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Handle<UI::Toggle> toggle;
};

} // namespace Game
