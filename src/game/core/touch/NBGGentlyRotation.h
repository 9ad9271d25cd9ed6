#pragma once

#include "game/core/touch/DragListener.h"

namespace Game {

/// The beginners' guide's drag, which also starts over the user interface. It turns the object of the scene's
/// GentlyRotation to one side only; once that has gone far enough it sends the game event
/// "UI_NEWBIE_GUIDE_MAINSTAGE_SLIDE" and stops listening.
class NBGGentlyRotation : public DragListener {
public:
    static void Describe(TypeBuilder<NBGGentlyRotation>& type);

    NBGGentlyRotation();

    float maxYAngle = 10;
    float touchSensitivity = 1;
    float elasticityMaxAngleFactor = 1.1f;
    /// How much of the hard limit, half the range times the factor, is far enough.
    float EndPercentage = 0.95f;
    /// Scenes set this, but a drag to the other side turns nothing either way.
    bool IsFreeRotate = false;
    /// What is turned. Enabling replaces it when the scene has a GentlyRotation.
    Handle<Transform> m_CameraTrans;

private:
    void OnEnable() override;
    void OnDragged(Vector2 turn) override;
};

} // namespace Game
