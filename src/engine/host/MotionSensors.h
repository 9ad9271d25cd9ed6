#pragma once

#include <memory>

union SDL_Event;

namespace Engine {

/// The device's accelerometer and gyroscope, where SDL finds them, reported to Inject as they change. A
/// device without them reports nothing, so that the sensors stay absent. Main thread only.
class MotionSensors {
public:
    MotionSensors();
    MotionSensors(const MotionSensors&) = delete;
    MotionSensors& operator=(const MotionSensors&) = delete;
    ~MotionSensors();

    /// False for an event of another kind.
    bool Inject(const SDL_Event& event) const;

private:
    struct Opened;
    std::unique_ptr<Opened> m_opened;
};

} // namespace Engine
