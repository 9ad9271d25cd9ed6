/*
 * Opens the device's first accelerometer and first gyroscope through SDL and turns their update
 * events into calls on Inject. The sensors stay open for the object's lifetime, and its destructor
 * reports both as lost.
 */
#include "engine/host/MotionSensors.h"

#include "engine/input/Inject.h"

#include <SDL.h>

namespace Engine {

struct MotionSensors::Opened {
    SDL_Sensor* accelerometer = nullptr;
    SDL_Sensor* gyroscope = nullptr;
};

namespace {

// Gives null when no sensor has the type or the one found fails to open; later sensors of that
// type aren't tried.
SDL_Sensor* OpenFirst(SDL_SensorType type) {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == type)
            return SDL_SensorOpen(index);
    }
    return nullptr;
}

} // namespace

MotionSensors::MotionSensors() : m_opened(std::make_unique<Opened>()) {
    // On failure both pointers stay null, which the destructor and Inject allow for.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    m_opened->accelerometer = OpenFirst(SDL_SENSOR_ACCEL);
    m_opened->gyroscope = OpenFirst(SDL_SENSOR_GYRO);
}

MotionSensors::~MotionSensors() {
    for (SDL_Sensor* sensor : {m_opened->accelerometer, m_opened->gyroscope}) {
        if (sensor)
            SDL_SensorClose(sensor);
    }
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    Inject::SensorsLost(true, true);
}

// An accelerometer reading of (0, 9.80665, 0) is passed on as (0, -1, 0): in units of gravity and
// pointing towards the ground.
bool MotionSensors::Inject(const SDL_Event& event) const {
    if (event.type != SDL_SENSORUPDATE)
        return false;
    const float* values = event.sensor.data;
    const SDL_Sensor* sensor = SDL_SensorFromInstanceID(event.sensor.which);
    // SDL's accelerometer points away from the ground at rest, in metres per second squared.
    if (sensor && sensor == m_opened->accelerometer)
        Inject::Acceleration(-Vector3(values[0], values[1], values[2]) / SDL_STANDARD_GRAVITY);
    else if (sensor && sensor == m_opened->gyroscope)
        Inject::RotationRate({values[0], values[1], values[2]});
    // A sensor event counts as handled even when it comes from a sensor not opened here.
    return true;
}

} // namespace Engine
