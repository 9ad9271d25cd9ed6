#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/host/Screen.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

#include <array>

namespace Game {

/// The older fitter: moves a panel in from the edges that its switches, or else its anchors, choose. Each
/// applied edge sets the whole position, so the last of left, right, top and bottom decides it; screens made
/// for it rely on that. It looks at the orientation once a second.
class SafeArea : public Behaviour {
public:
    static void Describe(TypeBuilder<SafeArea>& type);

    static inline bool EnableSafeArea = true;

    void Refresh();
    /// `r` in pixels.
    void ApplySafeArea(Rect r);
    static Rect GetSafeArea() { return Screen::SafeArea(); }

    Handle<UI::RectTransform> Panel;
    Rect LastSafeArea;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool leftAlign = false, rightAlign = false, topAlign = false, bottomAlign = false;
    float time = 1;
    Screen::Orientation tmp = Screen::Orientation::Portrait;
    Vector3 localPos;
    /// Caps of the left (x), right (y), top (z) and bottom (w) shift; -1 for none.
    Vector4 limit{-1, -1, -1, -1};
};

} // namespace Game
