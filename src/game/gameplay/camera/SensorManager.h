#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Turns the device's tilt into an axis and its shakes into the game event "C_SENSOR_PHONE_SHAKE". There is
/// at most one, which lives across scenes; scripts make it on demand and read the statics. Main thread only.
class SensorManager final : public Behaviour {
public:
    static constexpr const char* kShakeEvent = "C_SENSOR_PHONE_SHAKE";

    static void Describe(TypeBuilder<SensorManager>& type);

    static Handle<SensorManager> CreateInstance();
    /// Both an accelerometer and a gyroscope.
    static bool Support();
    /// Switches the gyroscope, when both sensors are there.
    static void SetHardWareEnable(bool enable);

    static inline Handle<SensorManager> _instance;
    static inline bool EnableSensor = false;
    static inline float accelerationScale = 1.5f;
    /// The tilt, from -1 to 1.
    static inline float accelerationInputX = 0;
    /// Radians per second about the device's x that count as a shake.
    static inline float gyroShakeSpeed = 2;
    /// Seconds from one shake event to the next.
    static inline float gyroCDTime = 0.5f;

    /// Seconds since the last shake event, or since creation.
    float _gyroCDTime = 0;

private:
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace Game
