/*
 * Turns two named signals into calls to the audio manager. PlayAudio keeps the ID of the sound it
 * started, and StopAudio, also run on disabling, uses it.
 */
#include "game/gameplay/signals/AudioReceiver.h"

#include "game/media/audio/AudioManager.h"

namespace Game {
namespace {

const RegisterType<AudioReceiver, SignalReceiverTemplate> registered("AudioReceiver");

} // namespace

Routine AudioReceiver::FadeVolume(Handle<AudioSource> source, float target, float duration) {
    const float start = source->volume;
    // The source may go during a frame's wait, so it is tested again before each write.
    for (float time = 0; time < duration && source;) {
        time += Time::Delta();
        source->volume = Math::Lerp(start, target, time / duration);
        co_await NextFrame();
    }
}

void AudioReceiver::RegisterHandlers() {
    On("PlayAudio", Handler(this, &AudioReceiver::PlayAudio));
    On("StopAudio", Action(this, &AudioReceiver::StopAudio));
}

void AudioReceiver::PlayAudio(const SignalParams& params) {
    const std::string path = params.String("clipPath");
    if (path.empty())
        return;
    const AudioPlayer* player = AudioManager::Instance()->PlaySound(path, "UI");
    // A new sound replaces the ID without stopping the one before. A declined sound leaves 0,
    // which StopAudio ignores.
    playerID = player ? player->ID : 0;
}

void AudioReceiver::StopAudio() const {
    if (playerID > 0)
        AudioManager::Instance()->StopSound(playerID);
}

} // namespace Game
