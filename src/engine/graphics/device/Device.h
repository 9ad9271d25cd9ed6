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

/// These answer "", false and 0 when no context can be had.
std::string Name();
bool HasExtension(std::string_view name);
/// The version that the engine uses, as 300, 310 or 320: the context's, unless limited.
int Version();
/// 0 below 3.1.
int MaxVertexStorageBlocks();

/// Uses no more than this version, such as 300, even where the context offers more, as a device of that
/// version would; 0 lifts the limit. TIDEWAKE_GLES_VERSION ("3.0") sets it at start.
void LimitVersion(int version);

/// The minor version of 3 that contexts are asked for first, then each below it: 2, unless limited.
int NewestWantedMinorVersion();

} // namespace Engine::Device
