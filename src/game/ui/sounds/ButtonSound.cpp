/*
 * Plays a sound on a click, then offers the click to the parents unless an enabled button sits on
 * the same object.
 */
#include "game/ui/sounds/ButtonSound.h"

#include "base/text/Format.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/events/Send.h"
#include "engine/scene/types/RegisterType.h"
#include "game/media/audio/AudioManager.h"

namespace Game {
namespace {
const RegisterType<ButtonSound, Behaviour> registered("ButtonSound");
}

void ButtonSound::Describe(TypeBuilder<ButtonSound>& type) {
    type.Field<&ButtonSound::audioName>("audioName").Field<&ButtonSound::path>("path");
}

void ButtonSound::OnStart() {
    // This overwrites the pattern, so a later change of audioName leaves the sound as it was.
    path = Format(path, audioName);
}

void ButtonSound::Play() {
    AudioManager::Instance()->PlaySound(path, AudioGroupName::UI);
}

void ButtonSound::OnPointerClick(UI::PointerEvent& event) {
    if (audioName.empty())
        return;
    Play();
    const Handle<UI::Button> button = Owner().GetComponent<UI::Button>();
    // A disabled button counts as none. The search starts at the parent, because starting here
    // would bring the click back to this handler.
    if ((!button || !button->IsEnabled()) && Owner().Parent())
        UI::SendUpwards(Handle<SceneObject>(*Owner().Parent()), &UI::PointerClickHandler::OnPointerClick,
                        event);
}

} // namespace Game
