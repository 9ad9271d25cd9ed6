#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/core/Prelude.h"

namespace Game {

/// A button whose click, after its own, also clicks the first other element under the pointer when that is a
/// usable button. Only that one is clicked.
class TransimButton : public UI::Button {
public:
    void OnPointerClick(UI::PointerEvent& event) override;
};

} // namespace Game
