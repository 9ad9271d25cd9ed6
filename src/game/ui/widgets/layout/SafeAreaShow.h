#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Sets its rectangle's anchors to the screen's safe area whenever that changes, whatever EnableSafeArea
/// says.
class SafeAreaShow : public Behaviour {
public:
    void Refresh();
    /// `r` in pixels.
    void ApplySafeArea(Rect r);

    Handle<UI::RectTransform> Panel;
    Rect LastSafeArea;

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }
};

} // namespace Game
