#pragma once

#include "engine/canvas/Graphic.h"
#include "game/core/Prelude.h"

namespace Game {

/// Draws nothing, but takes the pointer's ray casts over its rectangle.
class Empty4Raycast : public UI::Graphic {
protected:
    void OnPopulateMesh(UI::UIMesh& mesh) override { mesh.Clear(); }
};

} // namespace Game
