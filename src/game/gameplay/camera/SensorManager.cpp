/*
 * Creates one behaviour on an object kept across scenes. While sensing is on and both sensors
 * exist, each frame writes the scaled acceleration to a static and sends the shake event when the
 * turn rate passes its threshold.
 */
#include "game/gameplay/camera/SensorManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/events/GameEventManager.h"

namespace Game {
namespace {

const RegisterType<SensorManager, Behaviour> registered("SensorManager");

} // namespace

void SensorManager::Describe(TypeBuilder<SensorManager>&) {}

Handle<SensorManager> SensorManager::CreateInstance() {
    if (!_instance) {
        const Handle<SceneObject> object = SceneObject::Create("SensorManager");
        KeepAcrossScenes(*object);
        _instance = object->AddComponent<SensorManager>();
    }
    return _instance;
}

bool SensorManager::Support() {
    return Input::IsAccelerometerPresent() && Input::IsGyroscopePresent();
}

void SensorManager::SetHardWareEnable(bool enable) {
    if (Support())
        Input::SetGyroEnabled(enable);
}

void SensorManager::OnUpdate() {
    if (!EnableSensor || !Support())
        return;
    // At the default scale of 1.5, a reading of 0.5 gives 0.75, and anything from about 0.67 up
    // gives 1.
    accelerationInputX = std::clamp(Input::Acceleration().x * accelerationScale, -1.0f, 1.0f);
    _gyroCDTime += Time::Delta();
    if (Input::IsGyroEnabled() && Input::GyroRotationRateUnbiased().x > gyroShakeSpeed &&
        _gyroCDTime > gyroCDTime) {
        GameEventManager::Instance()->SendEvent(kShakeEvent);
        _gyroCDTime = 0;
    }
}

void SensorManager::OnDestroy() {
    // The static is cleared just by the instance it refers to, so that a later CreateInstance
    // makes a new one.
    if (_instance == Handle<SensorManager>(this))
        _instance = nullptr;
}

} // namespace Game
