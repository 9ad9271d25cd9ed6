/*
 * Makes touch input, sensor, camera and fish display classes available to scripts. Bind covers the
 * larger part by running BindTouch, BindSensors and BindCameras on one module. FishCollectionNode
 * and its nested enum stay out of Bind and have a function and a Bindings object each, because
 * such an object takes a single module name. The enum's module name equals the class name, which
 * places UIType beneath FishCollectionNode for scripts.
 */
#include "game/bindings/Bindings.h"
#include "game/gameplay/camera/CameraCullMaskHelper.h"
#include "game/gameplay/camera/CameraGyroCtrl.h"
#include "game/gameplay/camera/CameraLensCtrl.h"
#include "game/gameplay/camera/CameraNoiseCtrl.h"
#include "game/gameplay/camera/CameraOffsetCtrl.h"
#include "game/gameplay/camera/HUDLocator.h"
#include "game/gameplay/camera/SensorManager.h"
#include "game/gameplay/camera/TargetMove.h"
#include "game/gameplay/fish/FishInfo.h"
#include "game/gameplay/touch/FishCollectionNode.h"
#include "game/gameplay/touch/Joystick.h"
#include "game/gameplay/touch/TouchClick.h"
#include "game/gameplay/touch/TouchRotate.h"

namespace Game {
namespace {

void BindTouch(Module& module) {
    // onClick and EnableClick are separate fields, so assigning a handler leaves the switch as it
    // was.
    Class<TouchClick, Behaviour>(module, "TouchClick")
        .Variable<&TouchClick::CastMaxDist>("CastMaxDist")
        .Variable<&TouchClick::collider>("collider")
        .Variable<&TouchClick::onClick>("onClick")
        .Variable<&TouchClick::ClickMessage>("ClickMessage")
        .Variable<&TouchClick::EnableClick>("EnableClick")
        .Variable<&TouchClick::EnableLog>("EnableLog");
    // ResetSpeed is a field, although ResetZoom and ResetInput beside it are functions to call.
    // EnableRotate, EnableAutoRotate and EnableZoom are three switches, and setting one leaves the
    // other two as they were.
    Class<TouchRotate, Behaviour>(module, "TouchRotate")
        .Function<&TouchRotate::ResetZoom>("ResetZoom")
        .Function<&TouchRotate::ResetInput>("ResetInput")
        .Variable<&TouchRotate::EnableRotate>("EnableRotate")
        .Variable<&TouchRotate::TargetRotate>("TargetRotate")
        .Variable<&TouchRotate::ResetSpeed>("ResetSpeed")
        .Variable<&TouchRotate::Speed>("Speed")
        .Variable<&TouchRotate::onRotateReset>("onRotateReset")
        .Variable<&TouchRotate::EnableAutoRotate>("EnableAutoRotate")
        .Variable<&TouchRotate::TouchRotateAxisY>("TouchRotateAxisY")
        .Variable<&TouchRotate::AutoRotateSpeed>("AutoRotateSpeed")
        .Variable<&TouchRotate::AutoRotateTime>("AutoRotateTime")
        .Variable<&TouchRotate::EnableZoom>("EnableZoom")
        .Variable<&TouchRotate::initZoomFactor>("initZoomFactor")
        .Variable<&TouchRotate::_targetZoomFactor>("_targetZoomFactor")
        .Variable<&TouchRotate::zoomSpeedTouch>("zoomSpeedTouch")
        .Variable<&TouchRotate::zoomSpeedMouseWheel>("zoomSpeedMouseWheel")
        .Variable<&TouchRotate::LensCtrlLerp>("LensCtrlLerp")
        .Variable<&TouchRotate::LensCtrl>("LensCtrl");
    // The enumerators are listed by hand, so a new one in e_JoystickType stays unknown to scripts
    // until it is added here. Names are paired with enumerators and not with numbers, so
    // reordering the enum does not break a script that uses the names.
    Enum<e_JoystickType>(module, "e_JoystickType",
                         {{"Fixed", e_JoystickType::Fixed}, {"Floating", e_JoystickType::Floating}});
    // The pointer handlers are registered too, so a script can drive the joystick by calling
    // OnPointerDown, OnDrag and OnPointerUp itself. The type can be set through SetJoystickType or
    // by assigning joyType, but the assignment skips anything else the method does.
    Class<Joystick, Behaviour>(module, "Joystick")
        .Function<&Joystick::OnPointerDown>("OnPointerDown")
        .Function<&Joystick::OnDrag>("OnDrag")
        .Function<&Joystick::OnPointerUp>("OnPointerUp")
        .Function<&Joystick::SetJoystickType>("SetJoystickType")
        .Variable<&Joystick::joyType>("joyType")
        .Variable<&Joystick::baseRect>("baseRect")
        .Variable<&Joystick::jsContainer>("jsContainer")
        .Variable<&Joystick::joystick>("joystick")
        .Variable<&Joystick::InputDirection>("InputDirection")
        .Variable<&Joystick::HorizontalValue>("HorizontalValue")
        .Variable<&Joystick::VerticalValue>("VerticalValue")
        .Variable<&Joystick::ResetSpeed>("ResetSpeed")
        .Variable<&Joystick::DragScale>("DragScale")
        .Variable<&Joystick::isDrag>("isDrag")
        .Variable<&Joystick::RectH>("RectH")
        .Variable<&Joystick::RectV>("RectV")
        .Variable<&Joystick::FixedContainerPos>("FixedContainerPos");
}

void BindSensors(Module& module) {
    // No constructor is registered; CreateInstance is what scripts have for that purpose.
    // EnableSensor is a field and SetHardWareEnable a function, so writing the first does not call
    // the second.
    Class<SensorManager, Behaviour>(module, "SensorManager")
        .Function<&SensorManager::CreateInstance>("CreateInstance")
        .Function<&SensorManager::Support>("Support")
        .Function<&SensorManager::SetHardWareEnable>("SetHardWareEnable")
        .Variable<&SensorManager::EnableSensor>("EnableSensor")
        .Variable<&SensorManager::accelerationScale>("accelerationScale")
        .Variable<&SensorManager::accelerationInputX>("accelerationInputX")
        .Variable<&SensorManager::gyroShakeSpeed>("gyroShakeSpeed")
        .Variable<&SensorManager::gyroCDTime>("gyroCDTime");
    // The vertical and horizontal scales are separate fields, so a script that wants both
    // directions to change alike has to set both.
    Class<CameraGyroCtrl, Behaviour>(module, "CameraGyroCtrl")
        .Function<&CameraGyroCtrl::IsSupportsGyroscope>("IsSupportsGyroscope")
        .Function<&CameraGyroCtrl::SetGyroEnable>("SetGyroEnable")
        .Variable<&CameraGyroCtrl::initEuler>("initEuler")
        .Variable<&CameraGyroCtrl::vertRotateRateScale>("vertRotateRateScale")
        .Variable<&CameraGyroCtrl::horiRotateRateScale>("horiRotateRateScale")
        .Variable<&CameraGyroCtrl::restoreRate>("restoreRate");
}

void BindCameras(Module& module) {
    // Assigning nearFov or farFov is a plain write and does not call SetFov2Near or SetFov2Far, so
    // a script that wants the effect of the method has to call it as well. Reset and ResetDefault
    // are two different functions, and one cannot be assumed to stand in for the other.
    Class<CameraLensCtrl, Behaviour>(module, "CameraLensCtrl")
        .Function<&CameraLensCtrl::ResetDefault>("ResetDefault")
        .Function<&CameraLensCtrl::Reset>("Reset")
        .Function<&CameraLensCtrl::SetFov2Near>("SetFov2Near")
        .Function<&CameraLensCtrl::SetFov2Far>("SetFov2Far")
        .Variable<&CameraLensCtrl::vCamera>("vCamera")
        .Variable<&CameraLensCtrl::farFov>("farFov")
        .Variable<&CameraLensCtrl::nearFov>("nearFov")
        .Variable<&CameraLensCtrl::targetFov>("targetFov")
        .Variable<&CameraLensCtrl::targetDutch>("targetDutch")
        .Variable<&CameraLensCtrl::fovSpeed>("fovSpeed")
        .Variable<&CameraLensCtrl::dutchSpeed>("dutchSpeed")
        .Variable<&CameraLensCtrl::LerpLens>("LerpLens");
    // The amplitude is offered through a setter and a getter, while vCamera and noise can be
    // replaced directly. CameraOffsetCtrl below follows the same pattern with its offset and
    // Composer.
    Class<CameraNoiseCtrl, Behaviour>(module, "CameraNoiseCtrl")
        .Function<&CameraNoiseCtrl::SetAmplitude>("SetAmplitude")
        .Function<&CameraNoiseCtrl::GetAmplitude>("GetAmplitude")
        .Variable<&CameraNoiseCtrl::vCamera>("vCamera")
        .Variable<&CameraNoiseCtrl::noise>("noise");
    Class<CameraOffsetCtrl, Behaviour>(module, "CameraOffsetCtrl")
        .Function<&CameraOffsetCtrl::SetOffset>("SetOffset")
        .Function<&CameraOffsetCtrl::GetOffset>("GetOffset")
        .Variable<&CameraOffsetCtrl::vCamera>("vCamera")
        .Variable<&CameraOffsetCtrl::Composer>("Composer");
    // No field is registered, so through this class a script can change the mask only by calling
    // its methods.
    Class<CameraCullMaskHelper, Behaviour>(module, "CameraCullMaskHelper")
        .Function<&CameraCullMaskHelper::SetCullMaskEmpty>("SetCullMaskEmpty")
        .Function<&CameraCullMaskHelper::SetCullMask>("SetCullMask")
        .Function<&CameraCullMaskHelper::RevertCullMask>("RevertCullMask")
        .Function<&CameraCullMaskHelper::GetNowCullMask>("GetNowCullMask");
    Class<HUDLocator, Behaviour>(module, "HUDLocator")
        .Function<&HUDLocator::WorldPosToScreenPos>("WorldPosToScreenPos")
        .Variable<&HUDLocator::ViewPointSafeDeltaX>("ViewPointSafeDeltaX")
        .Variable<&HUDLocator::ViewPointSafeDeltaY>("ViewPointSafeDeltaY")
        .Variable<&HUDLocator::CullingCamera>("CullingCamera")
        .Variable<&HUDLocator::RectTrans>("RectTrans")
        .Variable<&HUDLocator::isSyncPos>("isSyncPos")
        .Variable<&HUDLocator::worldPos>("worldPos");
    // When a script leaves out the last argument of StartMove, it is true.
    Class<TargetMove, Behaviour>(module, "TargetMove")
        .Function<&TargetMove::StartMove>("StartMove", Defaults(true));
    // TransMouth is writable, so a script can supply the transform itself instead of relying on
    // TryFindMouthHH.
    Class<FishInfo, Behaviour>(module, "FishInfo")
        .Function<&FishInfo::TryFindMouthHH>("TryFindMouthHH")
        .Variable<&FishInfo::TransMouth>("TransMouth");
}

void Bind(Module& module) {
    BindTouch(module);
    BindSensors(module);
    BindCameras(module);
}

void BindCollection(Module& module) {
    // The base named here is Behaviour and not TouchClick, so CastMaxDist, collider, onClick and
    // EnableClick are listed again; a field added to the TouchClick list does not appear on this
    // class by itself.
    Class<FishCollectionNode, Behaviour>(module, "FishCollectionNode")
        .Variable<&FishCollectionNode::FishTpID>("FishTpID")
        .Variable<&FishCollectionNode::Scale>("Scale")
        .Variable<&FishCollectionNode::CastMaxDist>("CastMaxDist")
        .Variable<&FishCollectionNode::collider>("collider")
        .Variable<&FishCollectionNode::onClick>("onClick")
        .Variable<&FishCollectionNode::EnableClick>("EnableClick")
        .Variable<&FishCollectionNode::UIPanelType>("UIPanelType")
        .Variable<&FishCollectionNode::UIPanelOffset>("UIPanelOffset")
        .Variable<&FishCollectionNode::customZoomInEnabled>("customZoomInEnabled")
        .Variable<&FishCollectionNode::CameraZoomInPosition>("CameraZoomInPosition")
        .Variable<&FishCollectionNode::CameraZoomInRotation>("CameraZoomInRotation");
}

void BindPanelSides(Module& module) {
    using enum FishCollectionNode::UIType;
    // The using enum declaration brings the enumerators into this function's scope, so the bare
    // names on the right are values of the nested enum, while the strings on the left are what
    // scripts see.
    Enum<FishCollectionNode::UIType>(module, "UIType",
                                     {{"fish_info_top", fish_info_top},
                                      {"fish_info_left", fish_info_left},
                                      {"fish_info_right", fish_info_right},
                                      {"fish_info_bottom", fish_info_bottom}});
}

const Bindings bindings("Gameplay", Bind);
const Bindings collection("", BindCollection);
// Objects in one file are initialised in the order written, so this one comes after collection.
// Its module name has to stay equal to the class name registered in BindCollection, or scripts
// would find UIType apart from its class.
const Bindings panelSides("FishCollectionNode", BindPanelSides);

} // namespace
} // namespace Game
