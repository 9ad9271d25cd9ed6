#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// Fits its rectangle's edges to the screen's safe area, edge by edge unless one is ignored.
class SafeAreaV2 : public Behaviour {
public:
    static void Describe(TypeBuilder<SafeAreaV2>& type);

    /// Read by every fitter at its next update; Util.SetSafeAreaEnable sets it.
    static inline bool EnableSafeArea = true;

    /// Unless `force`, does nothing when the area has not changed since the last time.
    void UpdateSafeArea(bool force);
    static Rect GetSafeArea();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateSafeArea(false); }
    /// Notices a change of the rectangle's size.
    void OnLateUpdate() override;

    static Routine UpdateAtEndOfFrame(Handle<SafeAreaV2> self);

    bool _ignoreTop = false;
    bool _ignoreBottom = false;
    bool _ignoreLeft = false;
    bool _ignoreRight = false;
    Handle<UI::RectTransform> _rectTransform;
    Vector2 _OriginMin, _OriginMax;
    Vector2 _lastMin, _lastMax;
    Vector2 m_size;
};

} // namespace Game
