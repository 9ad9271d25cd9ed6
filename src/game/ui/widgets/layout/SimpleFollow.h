#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Keeps its anchored position at another rectangle's plus an offset, after the frame's updates.
class SimpleFollow : public Behaviour {
public:
    static void Describe(TypeBuilder<SimpleFollow>& type);

    Handle<UI::RectTransform> target;
    Vector2 anchorPosiOffset;

private:
    void OnLateUpdate() override;
};

} // namespace Game
