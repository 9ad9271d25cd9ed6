/*
 * Starts a sound on enabling and remembers its id and a weak reference to the manager, so that
 * disabling can stop that sound when autoStop is set.
 */
#include "game/media/audio/AudioAutoPlayer.h"

#include "engine/scene/types/RegisterType.h"
#include "game/media/audio/AudioManager.h"

namespace Game {
namespace {
const RegisterType<AudioAutoPlayer, Behaviour> registered("AudioAutoPlayer");
}

void AudioAutoPlayer::Describe(TypeBuilder<AudioAutoPlayer>& type) {
    type.Field<&AudioAutoPlayer::audioPath>("audioPath")
        .Field<&AudioAutoPlayer::mixerGroup>("mixerGroup")
        .Field<&AudioAutoPlayer::autoStop>("autoStop");
}

void AudioAutoPlayer::OnEnable() {
    const auto manager = AudioManager::Instance();
    const AudioPlayer* player =
        manager->PlaySound(audioPath, mixerGroup.empty() ? AudioGroupName::UI : mixerGroup);
    // Keeps the id and not the pointer, so nothing here depends on how long the player lives.
    playerID = player ? player->ID : 0;
    m_manager = manager;
}

void AudioAutoPlayer::OnDisable() {
    if (const auto manager = m_manager.lock(); manager && autoStop)
        manager->StopSound(playerID);
}

} // namespace Game
