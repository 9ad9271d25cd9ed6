#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/Prelude.h"

namespace Game {

/// Closes the panel that it sits on: `PopPanel` shrinks `tweenerTarget` (the panel itself when empty) to
/// nothing over `durationClose` seconds, then switches the panel off and gives the target back its scale,
/// so that the panel opens again as it was.
class DrovelHelper : public Behaviour {
public:
    static void Describe(TypeBuilder<DrovelHelper>& type);

    /// A panel that is closing already goes on closing.
    void PopPanel();

    Handle<Transform> tweenerTarget;
    /// Seconds of scaled time; 0 or less closes at once.
    float durationClose = 0.2f;

protected:
    void OnDisable() override;

private:
    /// Ends a close that is under way: the target gets its scale back.
    void Restore();

    Engine::Tween::Pointer m_closing;
    Handle<Transform> m_shrunk;
    Vector3 m_scale;
};

} // namespace Game
