/*
 * Starts a sound when the object is enabled and keeps the player's ID, by which OnDisable stops
 * it.
 */
#include "game/ui/sounds/ActiveSound.h"

#include "base/text/Format.h"
#include "engine/scene/types/RegisterType.h"
#include "game/media/audio/AudioManager.h"

namespace Game {
namespace {
const RegisterType<ActiveSound, Behaviour> registered("ActiveSound");
}

void ActiveSound::Describe(TypeBuilder<ActiveSound>& type) {
    type.Field<&ActiveSound::AutoStop>("AutoStop")
        .Field<&ActiveSound::audioName>("audioName")
        .Field<&ActiveSound::path>("path");
}

void ActiveSound::OnEnable() {
    if (audioName.empty())
        return;
    // The pattern in `path` is filled in anew each time, so a changed audioName counts from the
    // next enabling: with the default path, "click" gives "Assets/InBundle/UI/Sound/click.wav".
    if (const AudioPlayer* player =
            AudioManager::Instance()->PlaySound(Format(path, audioName), AudioGroupName::UI))
        id = player->ID;
}

void ActiveSound::OnDisable() {
    if (!AutoStop)
        return;
    if (id >= 0)
        AudioManager::Instance()->StopSound(id);
    id = 0;
}

} // namespace Game
