#pragma once

#include "engine/graphics/shading/RenderState.h"
#include "engine/math/Rect.h"

#include <string>

/// The OpenGL ES context. This folder is the only one that talks to it, and is private to graphics/ and the
/// host's window. What is on the device belongs to assets, so it is gone before the context closes.
namespace Engine::Device {

/// A window's context is current from now until the window closes.
void SetWindowed(bool windowed);

/// Opens a context without a display, unless there is one already. Throws StateError.
void Require();

/// What is not set takes the defaults.
void SetState(const RenderState& state, bool mirrored);
void SetViewport(Rect pixels);
void SetScissor(std::optional<Rect> pixels);

/// These answer "" and false when no context can be had.
std::string Name();
bool HasExtension(std::string_view name);

} // namespace Engine::Device
