/*
 * Plays one clip at a time on two channels, so that a new clip can fade in while the old one fades
 * out. A request goes through the loader to OnClipArrived, which swaps the channels for a
 * cross-fade and starts the clip on the current one. Tick advances the transition, writes the
 * levels to both sources and stops a clip that has run out. A fade-out is a transition towards a
 * silent channel.
 */
#include "game/media/audio/DoubleAudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/media/audio/AudioManager.h"

namespace Game {

DoubleAudioPlayer::DoubleAudioPlayer(AudioManager& manager, Handle<AudioSource> audioSourceA,
                                     Handle<AudioSource> audioSourceB, const Handle<AudioMixerGroup>& group)
    : m_manager(manager), m_current{std::move(audioSourceA)}, m_outgoing{std::move(audioSourceB)},
      m_loader(manager, {this, &DoubleAudioPlayer::OnClipArrived}) {
    if (!m_current.source)
        throw ArgumentError("AudioPlayer audioSourceA can't be null.");
    if (!m_outgoing.source)
        throw ArgumentError("AudioPlayer audioSourceB can't be null.");
    m_current.source->outputGroup = m_outgoing.source->outputGroup = group;
    Stop();
}

DoubleAudioPlayer::~DoubleAudioPlayer() {
    DestroyImmediate(m_current.source);
    DestroyImmediate(m_outgoing.source);
}

void DoubleAudioPlayer::PushAudioQuestAsync(const std::string& audioPath, const AudioCtrlQuest& quest) {
    // Set at the request rather than on arrival, so the manager can recognise music that is still
    // loading.
    m_currAudioPath = audioPath;
    m_loader.Load(audioPath, quest, true);
}

Handle<AudioClip> DoubleAudioPlayer::PushAudioQuest(const std::string& audioPath,
                                                    const AudioCtrlQuest& quest) {
    m_currAudioPath = audioPath;
    return m_loader.Load(audioPath, quest, false);
}

bool DoubleAudioPlayer::Tick(float deltaTime) {
    if (m_paused)
        deltaTime = 0;
    if (IsInTransition()) {
        m_transitionTimer += deltaTime;
        if (!IsInTransition())
            EndTransition();
    }
    // Comes after EndTransition, so that the final volume is written in the same Tick.
    ApplyLevels();
    if (m_loader.IsPending()) {
        m_loader.Tick(deltaTime);
        return true;
    }
    m_playingTimer += m_current.speed * deltaTime;
    // A playing time of 0 means there is nothing to end, so an idle player is not stopped again on
    // each Tick.
    if (m_looping || m_playingTime <= 0 || m_playingTimer < m_playingTime)
        return true;
    Stop();
    return false;
}

void DoubleAudioPlayer::FadeOut(float transitionTime) {
    // While paused the transition timer stands still, so a fade would not end.
    if (!(transitionTime > 0) || m_paused)
        return Stop();
    // Otherwise a clip still loading would start after the music was told to stop.
    m_loader.Cancel();
    BeginTransition(transitionTime, 0);
    m_fadingOut = true;
    // Music that is fading away no longer plays, so asking for it again starts it again.
    m_currAudioPath.clear();
}

void DoubleAudioPlayer::Stop() {
    m_loader.Cancel();
    m_current.Silence();
    m_outgoing.Silence();
    m_transitionTime = m_transitionTimer = m_playingTime = 0;
    m_currAudioPath.clear();
}

void DoubleAudioPlayer::SetPlayerPaused(bool paused) {
    m_paused = paused;
    ApplyLevels();
}

float DoubleAudioPlayer::volume_scale() const {
    // Both sources share one group, so the current one's scale serves for either.
    return m_manager.SourceScale(m_current.source);
}

void DoubleAudioPlayer::OnClipArrived(const Handle<AudioClip>& clip, const AudioCtrlQuest& quest) {
    if (!clip)
        return;
    const bool crossFade = quest.transitionTime > 0;
    if (crossFade) {
        // The swap must precede PlayAudio, which writes to the current channel and would otherwise
        // replace the clip that is to fade out.
        BeginTransition(quest.transitionTime, quest.volume);
    } else {
        m_transitionTime = m_transitionTimer = 0;
        m_outgoing.Silence();
    }
    // Without this, music that arrives during a fade-out would be stopped when its own transition
    // ends.
    m_fadingOut = false;
    // The volume starts at 0 for a cross-fade because ApplyLevels works from the fade-in volume
    // until EndTransition hands it over.
    PlayAudio(clip, quest.looping, crossFade ? 0 : quest.volume, quest.speed,
              quest.time + quest.speed * quest.loadingTimer);
}

void DoubleAudioPlayer::PlayAudio(const Handle<AudioClip>& clip, bool looping, float volume, float speed,
                                  double time) {
    m_playingTime = clip->Length();
    m_playingTimer = time;
    m_looping = looping;
    m_current.volume = volume;
    m_current.speed = speed;
    if (const Handle<AudioSource>& source = m_current.source) {
        source->SetEnabled(true);
        source->clip = clip;
        source->loop = looping;
        source->Play(time);
    }
    ApplyLevels();
}

void DoubleAudioPlayer::BeginTransition(float seconds, float fadeInVolume) {
    std::swap(m_current, m_outgoing);
    m_current.Silence();
    m_transitionTime = seconds;
    m_transitionTimer = 0;
    m_fadeInVolume = fadeInVolume;
}

void DoubleAudioPlayer::EndTransition() {
    m_outgoing.Silence();
    m_current.volume = m_fadeInVolume;
    // Music that was asked for during the fade-out is still to come.
    if (m_fadingOut && !m_loader.IsPending())
        Stop();
}

void DoubleAudioPlayer::ApplyLevels() const {
    // One second into a 4 second transition progress is 0.25: a fade-in volume of 0.8 gives 0.2,
    // and an outgoing volume of 1 gives 0.75, both before scaling. Outside a transition progress
    // is 1, which mutes the outgoing channel and avoids dividing by zero.
    const float progress = IsInTransition() ? m_transitionTimer / m_transitionTime : 1;
    const float incoming = IsInTransition() ? progress * m_fadeInVolume : m_current.volume;
    m_current.Apply(incoming * volume_scale(), m_paused);
    m_outgoing.Apply((1 - progress) * m_outgoing.volume * volume_scale(), m_paused);
}

void DoubleAudioPlayer::Channel::Silence() {
    volume = 0;
    if (source) {
        source->SetEnabled(false);
        source->clip = nullptr;
    }
}

void DoubleAudioPlayer::Channel::Apply(float level, bool paused) const {
    if (source) {
        source->volume = level;
        source->speed = paused ? 0 : speed;
    }
}

} // namespace Game
