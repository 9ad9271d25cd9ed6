#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Moves its object once, in a straight line to a point, and may then destroy it.
class TargetMove final : public Behaviour {
public:
    static void Describe(TypeBuilder<TargetMove>& type);

    /// `Speed` is the share of the way per second. With `autoDestroy`, the object goes once the move is
    /// `DelayDestory` more lengths of its time past the end. Does nothing once a move has started.
    void StartMove(Vector3 targetPos, float Speed, float DelayDestory, bool autoDestroy = true);

    bool IsStart = false;
    Vector3 m_TargetPos;
    Vector3 m_StartPos;
    /// 0 at the start, 1 at the target, and on beyond.
    float m_time = 0;
    float m_speed = 0;
    bool m_autoDestroy = true;
    float m_delayDestroy = 0;

private:
    void OnLateUpdate() override;
};

} // namespace Game
