#pragma once

#include "engine/audio/AudioSource.h"
#include "game/gameplay/signals/SignalReceiverTemplate.h"

namespace Game {

/// Plays the sound "clipPath" in the UI group on the signal "PlayAudio", and stops the latest one on
/// "StopAudio" and when it is disabled.
class AudioReceiver final : public SignalReceiverTemplate {
public:
    static Routine FadeVolume(Handle<AudioSource> source, float target, float duration);

    /// Of the latest sound; 0 if the audio manager declined it.
    int playerID = 0;

private:
    void RegisterHandlers() override;
    void OnDisable() override { StopAudio(); }

    void PlayAudio(const SignalParams& params);
    void StopAudio() const;
};

} // namespace Game
