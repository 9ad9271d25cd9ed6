#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Gives its rectangle another's width or height, plus an offset, every frame.
class LinkedSizeFitter : public Behaviour {
public:
    static void Describe(TypeBuilder<LinkedSizeFitter>& type);

    Handle<UI::RectTransform> linkedTransform;
    bool linkHorizontal = false;
    float horizontalSizeOffset = 0;
    bool linkVertical = false;
    float verticalSizeOffset = 0;

private:
    void OnUpdate() override;
};

} // namespace Game
