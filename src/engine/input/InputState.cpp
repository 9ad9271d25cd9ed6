#include "engine/input/InputState.h"

#include "base/NeverDestroyed.h"
#include "engine/host/Frame.h"

namespace Engine {
namespace {

void BeginFrame() {
    InputState& state = InputState::Get();
    state.touches.BeginFrame();
    state.present = state.coming;
    state.coming.wentDown.reset();
    state.coming.wentUp.reset();
    state.coming.mouseScroll = {};
    state.coming.keystrokes.clear();
}

/// Sensors are not heard of again after a restart until the host or a test reports them.
void ForgetSensors() {
    InputState& state = InputState::Get();
    for (InputState::Devices* devices : {&state.present, &state.coming}) {
        devices->accelerometerPresent = devices->gyroscopePresent = false;
        devices->acceleration = devices->rotationRate = {};
    }
    state.gyroEnabled = false;
}

const FrameHook hook(FrameStage::Input, BeginFrame);
const FrameHook shutdownHook(FrameStage::Shutdown, ForgetSensors);

} // namespace

InputState& InputState::Get() {
    return NeverDestroyed<InputState>();
}

} // namespace Engine
