#pragma once

#include "engine/Prelude.h"

#include <functional>

namespace Engine::MainThread {

/// From any thread: runs the call on the main thread at the beginning of a coming frame, in the order of
/// posting.
void Post(std::function<void()> call);

/// The frame's step. What these calls post waits for the next frame.
void RunPosted();

/// Drops what is waiting, at shutdown.
void DropPosted();

} // namespace Engine::MainThread
