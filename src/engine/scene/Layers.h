#pragma once

#include "engine/Prelude.h"

#include <string_view>

/// The names of the 32 layers. "Default" (0), "Water" (4) and "UI" (5) are there from the start; the packaged
/// resource "Config/layers", a JSON object from name to number, adds a game's own.
namespace Engine::Layers {

/// -1 for an unknown name.
int Find(std::string_view name);

/// The layer's bit, or 0 for an unknown name.
int Mask(std::string_view name);

/// Throws RangeError outside 0 to 31.
void Define(std::string name, int layer);

} // namespace Engine::Layers
