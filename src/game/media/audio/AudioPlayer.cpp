/*
 * Plays a clip on a single source, from the load request to the stop event. A request goes to the
 * loader, whose callback starts the source; from then on Tick advances a timer of its own, and
 * that timer, not the source, decides when the sound is over. A fade-out reuses the same timer
 * with the fade's length in place of the clip's.
 */
#include "game/media/audio/AudioPlayer.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "game/media/audio/AudioManager.h"

namespace Game {

// The loader's callback holds this object's address, so a player must not be moved once built.
AudioPlayer::AudioPlayer(AudioManager& manager, Handle<AudioSource> audioSource)
    : m_manager(manager), m_audioSource(std::move(audioSource)),
      m_loader(manager, {this, &AudioPlayer::OnClipArrived}) {
    if (!m_audioSource)
        throw ArgumentError("AudioPlayer audioSource can't be null.");
    m_audioSource->SetEnabled(false);
}

AudioPlayer::~AudioPlayer() {
    DestroyImmediate(m_audioSource);
}

void AudioPlayer::PushAnimQuestAsync(const std::string& audioPath, const AudioCtrlQuest& quest) {
    Push(audioPath, quest, true);
}

void AudioPlayer::PushAudioQuest(const std::string& audioPath, const AudioCtrlQuest& quest) {
    Push(audioPath, quest, false);
}

void AudioPlayer::Push(const std::string& audioPath, const AudioCtrlQuest& quest, bool isAsync) {
    m_currAudioPath = audioPath;
    // Drops a fade that was asked for while an earlier clip was loading.
    m_fadeOutOnArrival = 0;
    m_loader.Load(audioPath, quest, isAsync);
}

void AudioPlayer::OnClipArrived(const Handle<AudioClip>& clip, const AudioCtrlQuest& quest) {
    // After a failed load the playing time of a stopped player is still 0, so the next Tick ends
    // it.
    if (!clip || !m_audioSource)
        return;
    // Skips what would have played during loading: start 2, speed 1.5, 0.4 seconds of loading and
    // player speed 1 begin at 2.6.
    PlayAudio(clip, quest.looping, quest.volume, quest.speed,
              quest.time + quest.speed * quest.loadingTimer * m_playerSpeed);
    // Has to follow PlayAudio, which resets the fade flag and the timer.
    if (m_fadeOutOnArrival > 0)
        FadeOut(m_fadeOutOnArrival);
}

void AudioPlayer::PlayAudio(const Handle<AudioClip>& clip, bool looping, float volume, float speed,
                            double time) {
    m_playingTime = clip->Length();
    m_playingTimer = time;
    m_clipSpeed = speed;
    m_looping = looping;
    m_volume = volume;
    m_fadingOut = false;

    m_audioSource->SetEnabled(true);
    m_audioSource->clip = clip;
    m_audioSource->loop = looping;
    m_audioSource->volume = volume_scale() * volume;
    ApplySpeed();
    m_audioSource->Play(time);
    if (DebugLog)
        Log::Info(Format("<color=#7FB7FF> PlayAudio:{0},  time:{1}, looping:{2} </color>", m_currAudioPath,
                         m_playingTime, m_looping));
}

bool AudioPlayer::Tick(float deltaTime) {
    if (m_audioSource) {
        // Half a second into a 2 second fade this is 0.75. The min keeps an overrun timer from
        // giving a negative volume.
        const double fade = m_fadingOut ? 1 - std::min(m_playingTimer / m_playingTime, 1.0) : 1;
        m_audioSource->volume = m_volume * volume_scale() * static_cast<float>(fade);
    }
    if (m_loader.IsPending()) {
        m_loader.Tick(deltaTime);
        return true;
    }
    // The manager pauses sounds with a deltaTime of 0, so the timer then stands still.
    m_playingTimer += m_clipSpeed * deltaTime * m_playerSpeed;
    if (m_playingTime > 0 && (m_looping || m_playingTimer < m_playingTime))
        return true;
    Stop();
    return false;
}

void AudioPlayer::Stop() {
    m_loader.Cancel();
    m_playingTime = 0;
    m_fadingOut = false;
    if (m_audioSource) {
        m_audioSource->SetEnabled(false);
        m_audioSource->clip = nullptr;
    }
    // The event is emptied before its handlers run, so one that stops this sound again does not
    // raise it twice.
    RaiseGuarded(std::exchange(OnStop, {}), ID);
}

void AudioPlayer::FadeOut(float transTime) {
    if (m_fadingOut)
        return;
    if (!(transTime > 0))
        return Stop();
    if (m_loader.IsPending()) {
        m_fadeOutOnArrival = transTime;
        return;
    }
    // Lets the timer end a looping sound. The source's own loop flag stays set, so the clip keeps
    // repeating beneath the fade.
    m_looping = false;
    m_fadingOut = true;
    m_playingTime = transTime;
    m_playingTimer = 0;
}

void AudioPlayer::SetPlayerSpeed(float speed) {
    m_playerSpeed = speed;
    ApplySpeed();
}

void AudioPlayer::SetPlayerPaused(bool paused) {
    m_paused = paused;
    ApplySpeed();
}

void AudioPlayer::SetAudioMixer(const Handle<AudioMixerGroup>& group) {
    m_audioSource->outputGroup = group;
}

std::string AudioPlayer::groupName() const {
    return m_audioSource && m_audioSource->outputGroup ? m_audioSource->outputGroup->Name() : "";
}

float AudioPlayer::volume_scale() const {
    return m_manager.SourceScale(m_audioSource);
}

void AudioPlayer::ApplySpeed() const {
    if (m_audioSource)
        m_audioSource->speed = m_paused ? 0 : m_playerSpeed * m_clipSpeed;
}

} // namespace Game
