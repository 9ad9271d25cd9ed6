/*
 * Starting records both ends and resets the clock, and each late update places the object between
 * them by the clamped clock.
 */
#include "game/gameplay/camera/TargetMove.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<TargetMove, Behaviour> registered("TargetMove");

} // namespace

void TargetMove::Describe(TypeBuilder<TargetMove>&) {}

void TargetMove::StartMove(Vector3 targetPos, float Speed, float DelayDestory, bool autoDestroy) {
    if (IsStart)
        return;
    m_TargetPos = targetPos;
    m_StartPos = GetTransform().Position();
    m_time = 0;
    m_delayDestroy = DelayDestory;
    m_speed = Speed;
    m_autoDestroy = autoDestroy;
    IsStart = true;
}

void TargetMove::OnLateUpdate() {
    if (!IsStart)
        return;
    m_time += Time::Delta() * m_speed;
    GetTransform().SetPosition(m_StartPos + (m_TargetPos - m_StartPos) * Math::Clamp01(m_time));
    // With speed 2 and delay 0.5, the object goes once the clock passes 1.5, about 0.75 seconds
    // after the start.
    if (m_autoDestroy && m_time > m_delayDestroy + 1)
        Destroy(Owner());
}

} // namespace Game
