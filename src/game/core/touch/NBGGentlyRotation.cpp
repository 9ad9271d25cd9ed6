/*
 * Turns the found object by leftward drags until its yaw reaches a goal, then reports that to the
 * guide. The base class delivers the movement, and reaching the goal ends the listening, so the
 * event is sent once per enabling.
 */
#include "game/core/touch/NBGGentlyRotation.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/GameEventManager.h"
#include "game/core/touch/GentlyRotation.h"

namespace Game {
namespace {
const RegisterType<NBGGentlyRotation, Behaviour> registered("NBGGentlyRotation");
}

void NBGGentlyRotation::Describe(TypeBuilder<NBGGentlyRotation>& type) {
    type.Field<&NBGGentlyRotation::maxYAngle>("maxYAngle")
        .Field<&NBGGentlyRotation::touchSensitivity>("touchSensitivity")
        .Field<&NBGGentlyRotation::elasticityMaxAngleFactor>("elasticityMaxAngleFactor")
        .Field<&NBGGentlyRotation::EndPercentage>("EndPercentage")
        .Field<&NBGGentlyRotation::IsFreeRotate>("IsFreeRotate")
        .Field<&NBGGentlyRotation::m_CameraTrans>("m_CameraTrans");
}

NBGGentlyRotation::NBGGentlyRotation() : DragListener(FrameworkNotis::SCREEN_TOUCH_DOWN_IGNORE_UI) {}

void NBGGentlyRotation::OnEnable() {
    DragListener::OnEnable();
    // Without a GentlyRotation in the scene, the transform that was set beforehand stays in use.
    if (const Handle<GentlyRotation> rotation = SceneObject::FindOfType<GentlyRotation>())
        m_CameraTrans = rotation->GetTransform();
}

void NBGGentlyRotation::OnDragged(Vector2 turn) {
    // A drag to the left has a negative x and gives a positive yaw; the check below drops the
    // rest.
    const float yaw = -turn.x * touchSensitivity;
    if (!m_CameraTrans || yaw <= 0)
        return;
    m_CameraTrans->SetRotation(m_CameraTrans->Rotation() * Quaternion::Euler({0, yaw, 0}));
    // The goal is a yaw in the world, so the guide's stage has to start out at 0.
    if (m_CameraTrans->EulerAngles().y >= maxYAngle * 0.5f * elasticityMaxAngleFactor * EndPercentage) {
        // With the defaults the goal is 10 * 0.5 * 1.1 * 0.95 = 5.225 degrees, or 1045 pixels of
        // drag from 0 if nothing else turns the object. Listening stops first, so the drag is
        // already over when the event's handlers run.
        StopListening();
        GameEventManager::Instance()->SendEventImmediately("UI_NEWBIE_GUIDE_MAINSTAGE_SLIDE");
    }
}

} // namespace Game
