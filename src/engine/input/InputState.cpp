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

const FrameHook hook(FrameStage::Input, BeginFrame);
// Keys and fingers that were down belong to the run that ends, and a later start, as in tests, has none down;
// nor are sensors heard of again until the host or a test reports them.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] { InputState::Get() = {}; });

} // namespace

InputState& InputState::Get() {
    return NeverDestroyed<InputState>();
}

} // namespace Engine
