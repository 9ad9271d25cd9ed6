/*
 * Plays the reel button by sending it pointer events made up in code. OnCreate finds the camera,
 * button and panel and fixes the screen point that all later events carry; OnUpdate then follows
 * the bar and lets Reel choose between press and release. No pressed state is kept, so an event
 * goes out on every frame with a bar, not only on a change.
 */
#include "game/tools/automation/AutoFish.h"

#include "engine/canvas/events/Send.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/components/Camera.h"
#include "engine/scene/types/RegisterType.h"
#include "game/tools/automation/Locate.h"
#include "game/tools/automation/TellisGlobalVariables.h"

namespace Game::Tools {
namespace {

const RegisterType<AutoFish, Behaviour> registered("AutoFish");

// Both positions are the same, so the event describes a press without any drag.
UI::PointerEvent PointerAt(Vector2 point) {
    UI::PointerEvent event;
    event.position = point;
    event.pressPosition = point;
    return event;
}

} // namespace

void AutoFish::Describe(TypeBuilder<AutoFish>&) {}

void AutoFish::OnCreate() {
    const Handle<SceneObject> camera = SceneObject::Find(kCamera);
    uiCamer = camera ? camera->GetComponent<Camera>() : nullptr;
    reelIn = SceneObject::Find(kReelButton);
    BattlePanel = SceneObject::Find(kPanel);
    // Without these the bot could never press anything; one made too early is taken off again.
    if (!uiCamer || !reelIn || !BattlePanel) {
        Log::Error("autofish needs the camera UICamera_Front and an open BattlePanel with btn_cast");
        DestroyImmediate(Handle<Object>(this));
        return;
    }
    ScreenVec = Locate::ElementScreenPoint(*reelIn, *uiCamer);
    barFirstShowFlag = true;
}

void AutoFish::OnUpdate() {
    // Looked up every frame: the bar may show only after the bot was made, and be replaced.
    if (const Handle<SceneObject> shown = SceneObject::Find(kBar))
        bar = shown->GetComponent<UI::Image>();
    if (barFirstShowFlag) {
        if (!bar || !bar->Owner().IsActiveInHierarchy())
            return;
        // Cleared once and for all: a bar that is hidden later does not bring the waiting back.
        barFirstShowFlag = false;
    }
    if (bar)
        Reel();
    if (!BattlePanel || !BattlePanel->IsActiveInHierarchy()) {
        // Reel may have sent a press in this very frame, so the button is let go before the bot
        // disappears.
        Release();
        DestroyImmediate(Handle<Object>(this));
    }
}

void AutoFish::Reel() {
    // The comparison is strict: with a tension of 0.5, a fill of 0.5 still presses and 0.51
    // releases.
    UI::PointerEvent event = PointerAt(ScreenVec);
    if (bar->FillAmount() > TellisGlobalVariables::tension)
        UI::Send(reelIn, &UI::PointerUpHandler::OnPointerUp, event);
    else
        UI::Send(reelIn, &UI::PointerDownHandler::OnPointerDown, event);
}

void AutoFish::Release() {
    UI::PointerEvent event = PointerAt(ScreenVec);
    UI::Send(reelIn, &UI::PointerUpHandler::OnPointerUp, event);
}

} // namespace Game::Tools
