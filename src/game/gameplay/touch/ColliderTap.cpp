/*
 * Listens for screen clicks while enabled and calls OnTapped when the ray through the clicked
 * point meets the collider. Adding and removing name the same object and method, so the two calls
 * pair up.
 */
#include "game/gameplay/touch/ColliderTap.h"

#include "engine/graphics/components/Camera.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"

namespace Game {

void ColliderTap::OnEnable() {
    NotiCenter::AddStaticListener(FrameworkNotis::SCREEN_TOUCH_CLICK, {this, &ColliderTap::OnClick});
}

void ColliderTap::OnDisable() {
    NotiCenter::RemoveStaticListener(FrameworkNotis::SCREEN_TOUCH_CLICK, {this, &ColliderTap::OnClick});
}

void ColliderTap::OnClick(const INotification& noti) {
    // Looked up for each click, so a change of main camera needs no new registration.
    const Handle<Camera> camera = Camera::Main();
    if (!EnableClick || !collider || !camera)
        return;
    const auto& [pointer, position] = noti.Values<int, Vector2>();
    if (collider->Raycast(camera->ScreenPointToRay(position), CastMaxDist))
        OnTapped();
}

} // namespace Game
