#pragma once

#include "base/Event.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/images/Image.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// An on-screen button that scripts read by its state flags or hear through its events. The down, up and
/// click flags hold for the one frame of their event. Only the finger that pressed it ends its hold; the
/// rod's controls rely on a second finger leaving it held. Hidden, it hears no finger lift, so hiding a held
/// button lets it go as a lift would: up, but no click.
class VirtualButton : public Behaviour,
                      public UI::PointerDownHandler,
                      public UI::PointerUpHandler,
                      public UI::PointerClickHandler,
                      public UI::PointerEnterHandler,
                      public UI::PointerExitHandler {
public:
    using ButtonEvent = Event<void(Handle<VirtualButton>, const UI::PointerEvent&)>;

    static void Describe(TypeBuilder<VirtualButton>& type);

    void OnPointerDown(UI::PointerEvent& event) override;
    void OnPointerUp(UI::PointerEvent& event) override;
    void OnPointerClick(UI::PointerEvent& event) override;
    void OnPointerEnter(UI::PointerEvent& event) override;
    void OnPointerExit(UI::PointerEvent& event) override;

    /// Switching off a held button releases and clicks it, with the press's event.
    void SetInteractable(bool value);

    /// The cooldown image's fill amount; 0 without one.
    float CdProgress() const;
    void SetCdProgress(float progress);
    UI::RectTransform& rectTransform() const { return UI::RectTransform::Of(Owner()); }

    bool isDown = false, isUp = false, isHold = false, isClick = false, isHover = false;
    bool isInteractable = true;
    bool isOn = true;
    Handle<UI::Image> cdImage;
    Handle<SceneObject> onObj, offObj;
    Handle<UI::Image> targetGraphic;
    Handle<Sprite> highlightedSprite, pressedSprite, disabledSprite;

    ButtonEvent OnButtonDown, OnButtonUp, OnButtonClick, OnButtonEnter, OnButtonExit;

private:
    void OnUpdate() override;
    void OnLateUpdate() override { ClearFrameFlags(); }
    void OnDisable() override;
    void OnDestroy() override;

    void ClearFrameFlags() { isDown = isUp = isClick = false; }

    void Raise(ButtonEvent& event, const UI::PointerEvent& data);

    int m_pointerId = 0;
    UI::PointerEvent m_pressEvent;
};

} // namespace Game
