/*
 * A leaf of the tree: it keeps a playing time and leaves finding events to the clip and posing to
 * the rig.
 */
#include "engine/animation/graph/ClipNode.h"

namespace Engine {

void ClipNode::Advance(float seconds, std::vector<AnimationEvent>& passed) {
    // Keeps the old time as the start of the stretch searched for events: at speed 2, 0.5 seconds
    // lead from 1 to 2.
    const double from = std::exchange(m_time, m_time + seconds * speed);
    if (m_clip)
        m_clip->CollectEvents(from, m_time, passed);
}

void ClipNode::Bind(Rig& rig, const Transform& root) const {
    if (m_clip)
        rig.Bind(*m_clip, root);
}

Pose ClipNode::Sample(const Rig& rig, Moment moment) const {
    Pose pose = rig.Rest();
    if (m_clip)
        rig.Sample(*m_clip, moment == Moment::Now ? m_clip->LocalTime(m_time) : 0, pose);
    return pose;
}

} // namespace Engine
