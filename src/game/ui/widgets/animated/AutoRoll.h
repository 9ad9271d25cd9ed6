#pragma once

#include "engine/canvas/scroll/ScrollView.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// While switched on, scrolls the list on its object a step each frame while the pointer rests near the
/// screen's top or bottom, as when an item is carried along it. Its steps stop at either end; a content that
/// a drag has pulled past an end is left to the scroll view's spring.
class AutoRoll : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoRoll>& type);

    void StartRoll() { openAutoRoll = true; }
    void StopRoll() { openAutoRoll = false; }

    float speed = 0;
    bool openAutoRoll = false;
    /// Of the normalised position, a frame.
    float moveSpeed = 0.02f;
    /// Screen pixels from the bottom.
    float topEdgeDistance = 600;
    float bottomEdgeDistance = 200;

private:
    void OnStart() override { scroll = Owner().GetComponent<UI::ScrollView>(); }
    void OnUpdate() override;

    Handle<UI::ScrollView> scroll;
};

} // namespace Game
