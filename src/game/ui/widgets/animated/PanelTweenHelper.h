#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// Plays a panel's tweens of the id "open" or "close" again, and tells how long closing takes.
class PanelTweenHelper : public Behaviour {
public:
    static void Describe(TypeBuilder<PanelTweenHelper>& type);

    /// Opening waits to the end of the frame; closing starts at once.
    void PopPanel(bool value);

    Handle<SceneObject> tweenerTarget;
    /// At least the longest of the "close" tweens, as found at start.
    float durationClose = 0;

private:
    void OnStart() override;

    static Routine OpenAtEndOfFrame(Handle<PanelTweenHelper> self);
};

} // namespace Game
