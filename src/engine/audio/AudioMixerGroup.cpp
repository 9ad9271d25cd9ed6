/*
 * Turns a group's decibels into a linear factor multiplied up the chain of parents, and works out
 * level moves from the clock when asked, with no step per frame.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kSilentDecibels = -80;
constexpr float kLoudestDecibels = 20;

} // namespace

AudioMixerGroup::AudioMixerGroup(std::string name, Handle<AudioMixerGroup> parent, float decibels)
    : m_parent(std::move(parent)), m_usual(decibels), m_from(decibels), m_to(decibels) {
    SetName(std::move(name));
}

float AudioMixerGroup::Gain() const {
    const float decibels = std::min(Decibels(), kLoudestDecibels);
    // At -80 dB and below the factor is exactly 0 rather than 0.0001; -20 dB gives 0.1.
    const float own = decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
    return m_parent ? own * m_parent->Gain() : own;
}

float AudioMixerGroup::SnapshotDecibels() const {
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - m_moveStart);
    return elapsed < m_moveSeconds ? Math::Lerp(m_from, m_to, elapsed / m_moveSeconds) : m_to;
}

void AudioMixerGroup::MoveTo(float decibels, float seconds) {
    // Read before the start time is overwritten, so that a move begun midway through another sets
    // out from the level reached.
    m_from = SnapshotDecibels();
    m_to = decibels;
    m_moveStart = Time::UnscaledNow();
    m_moveSeconds = seconds;
}

} // namespace Engine
