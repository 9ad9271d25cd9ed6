/*
 * Binds the input controls: buttons, a game pad button and a drag detector. Scripts can read a
 * control's state through variables or follow its changes through events. The pointer and drag
 * handlers are bound too, so scripts can also call them directly.
 */
#include "game/bindings/Bindings.h"
#include "game/ui/controls/DragDir.h"
#include "game/ui/controls/GamePadBtn.h"
#include "game/ui/controls/TransimButton.h"
#include "game/ui/controls/VirtualButton.h"

namespace Game {
namespace {

void BindGlobal(Module& module) {
    // Declares `UI::Button` as the base, where the other controls here declare `Behaviour`.
    Class<TransimButton, UI::Button>(module, "TransimButton")
        .Function<&TransimButton::OnPointerClick>("OnPointerClick");
}

void BindUI(Module& module) {
    // The fields are bound as plain members, so scripts reach the component's own storage with no
    // getter or setter in between.
    Class<GamePadBtn, Behaviour>(module, "GamePadBtn")
        .Variable<&GamePadBtn::enable>("enable")
        .Variable<&GamePadBtn::BtnName>("BtnName")
        .Variable<&GamePadBtn::isBtn>("isBtn")
        .Event<&GamePadBtn::OnButtonDown>("OnButtonDown")
        .Event<&GamePadBtn::OnButtonUp>("OnButtonUp");
    Class<DragDir, Behaviour>(module, "DragDir")
        .Function<&DragDir::OnBeginDrag>("OnBeginDrag")
        .Function<&DragDir::OnDrag>("OnDrag")
        .Function<&DragDir::OnEndDrag>("OnEndDrag")
        .Variable<&DragDir::IsDrag>("IsDrag")
        .Variable<&DragDir::DragTimeLength>("DragTimeLength")
        .Variable<&DragDir::DragLength>("DragLength")
        .Variable<&DragDir::DirValue>("DirValue")
        .Event<&DragDir::OnUp>("OnUp")
        .Event<&DragDir::OnDown>("OnDown")
        .Event<&DragDir::OnLeft>("OnLeft")
        .Event<&DragDir::OnRight>("OnRight");
    using Button = VirtualButton;
    // Writing `cdProgress` runs `SetCdProgress`, whereas the flags, images and objects are plain
    // members. In particular, assigning `isInteractable` does not run `SetInteractable`; a script
    // that wants what the method does must call it. `rectTransform` has a getter only, so scripts
    // cannot replace it, and the result is wrapped in a handle.
    Class<Button, Behaviour>(module, "VirtualButton")
        .Function<&Button::OnPointerDown>("OnPointerDown")
        .Function<&Button::OnPointerUp>("OnPointerUp")
        .Function<&Button::OnPointerClick>("OnPointerClick")
        .Function<&Button::OnPointerEnter>("OnPointerEnter")
        .Function<&Button::OnPointerExit>("OnPointerExit")
        .Function<&Button::SetInteractable>("SetInteractable")
        .Variable<&Button::isDown>("isDown")
        .Variable<&Button::isUp>("isUp")
        .Variable<&Button::isHold>("isHold")
        .Variable<&Button::isClick>("isClick")
        .Variable<&Button::isHover>("isHover")
        .Variable<&Button::isInteractable>("isInteractable")
        .Variable<&Button::isOn>("isOn")
        .Variable<&Button::cdImage>("cdImage")
        .Variable<&Button::onObj>("onObj")
        .Variable<&Button::offObj>("offObj")
        .Variable<&Button::targetGraphic>("targetGraphic")
        .Variable<&Button::highlightedSprite>("highlightedSprite")
        .Variable<&Button::pressedSprite>("pressedSprite")
        .Variable<&Button::disabledSprite>("disabledSprite")
        .Variable<&Button::CdProgress, &Button::SetCdProgress>("cdProgress")
        .Variable("rectTransform",
                  [](const Button& self) { return Handle<UI::RectTransform>(self.rectTransform()); })
        .Event<&Button::OnButtonDown>("OnButtonDown")
        .Event<&Button::OnButtonUp>("OnButtonUp")
        .Event<&Button::OnButtonClick>("OnButtonClick")
        .Event<&Button::OnButtonEnter>("OnButtonEnter")
        .Event<&Button::OnButtonExit>("OnButtonExit");
}

const Bindings global("", BindGlobal);
const Bindings ui("UI", BindUI);

} // namespace
} // namespace Game
