#pragma once

#include "engine/canvas/gui/GuiStyle.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

class PerObjectShadowImpl;

/// Links the per-object shadow's caster pass to its resolve pass, and shows the atlas's statistics on the
/// screen. It outlives scene loads.
class PerObjectShadowHelper final : public Behaviour {
public:
    static void Describe(TypeBuilder<PerObjectShadowHelper>& type);

    /// The one remembered, or else the first found in the loaded scenes; may be none.
    static Handle<PerObjectShadowHelper> Instance();

    /// Editor drawing, carried.
    bool drawBounds = false;
    bool drawFrustumMesh = false;
    bool onscreenStatistics = false;
    /// The slices of whichever caster pass configured last; owned by that pass.
    PerObjectShadowImpl* Impl = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void DrawStatistics();

    static inline Handle<PerObjectShadowHelper> s_instance;
    std::optional<UI::GuiStyle> m_style;
};

} // namespace Game
