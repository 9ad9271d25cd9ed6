#include "game/tools/dev/MoveCamera.h"

#include "engine/graphics/components/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/RegisterType.h"

namespace Game::Tools {
namespace {

const RegisterType<MoveCamera, Behaviour> registered("MoveCamera");

} // namespace

void MoveCamera::Describe(TypeBuilder<MoveCamera>& type) {
    type.Field<&MoveCamera::turnSpeed>("turnSpeed")
        .Field<&MoveCamera::panSpeed>("panSpeed")
        .Field<&MoveCamera::zoomSpeed>("zoomSpeed")
        .Field<&MoveCamera::mouseOrigin>("mouseOrigin")
        .Field<&MoveCamera::isPanning>("isPanning")
        .Field<&MoveCamera::isRotating>("isRotating")
        .Field<&MoveCamera::isZooming>("isZooming");
}

void MoveCamera::OnUpdate() {
    const std::array<std::pair<Key, bool*>, 3> buttons{
        {{Key::MouseLeft, &isRotating}, {Key::MouseRight, &isPanning}, {Key::MouseMiddle, &isZooming}}};
    for (const auto& [button, flag] : buttons) {
        if (Input::WentDown(button)) {
            const Vector2 mouse = Input::MousePosition();
            mouseOrigin = Vector3(mouse.x, mouse.y, 0);
            *flag = true;
        }
    }
    for (const auto& [button, flag] : buttons) {
        if (!Input::IsHeld(button))
            *flag = false;
    }
    if (!isRotating && !isPanning && !isZooming)
        return;

    const Vector2 drag = Drag();
    Transform& transform = Owner().GetTransform();
    if (isRotating) {
        const Quaternion pitch = Quaternion::AngleAxis(-drag.y * turnSpeed, Vector3::Right());
        const Quaternion yaw = Quaternion::AngleAxis(drag.x * turnSpeed, Vector3::Up());
        transform.SetRotation(yaw * (transform.Rotation() * pitch));
    }
    if (isPanning)
        transform.SetPosition(transform.Position() +
                              transform.Rotation() * Vector3(drag.x * panSpeed, drag.y * panSpeed, 0));
    if (isZooming)
        transform.SetPosition(transform.Position() + transform.Forward() * (drag.y * zoomSpeed));
}

Vector2 MoveCamera::Drag() const {
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        throw StateError("the free camera needs a main camera while it is dragged");
    return camera->ScreenToViewport(Input::MousePosition()) -
           camera->ScreenToViewport(Vector2(mouseOrigin.x, mouseOrigin.y));
}

} // namespace Game::Tools
