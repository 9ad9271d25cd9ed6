#pragma once

#include "engine/animation/graph/AnimationNode.h"

namespace Engine {

/// Plays one clip. Channels that the clip does not move rest, as all do without a living clip.
class ClipNode final : public AnimationNode {
public:
    explicit ClipNode(Handle<AnimationClip> clip) : m_clip(std::move(clip)) {}

    /// The playing time, which runs on past the clip's end.
    double Time() const { return m_time; }
    float Length() const { return m_clip ? m_clip->Length() : 0; }

    void SetTime(double seconds) override { m_time = seconds; }
    void Advance(float seconds, std::vector<AnimationEvent>& passed) override;
    void Bind(Rig& rig, const Transform& root) const override;
    Pose Sample(const Rig& rig, Moment moment) const override;

private:
    Handle<AnimationClip> m_clip;
    double m_time = 0;
};

} // namespace Engine
