#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The layers that canvases draw in, back to front, before their sorting orders count. "Default" comes first
/// unless the list places it. Main thread only.
namespace Engine::UI::SortingLayers {

/// Replaces the list; an empty one leaves only "Default".
void Set(std::vector<std::string> names);
const std::vector<std::string>& Names();
/// Its place in the list. A name that the list lacks is added at its end, so it draws above the others.
int IndexOf(std::string_view name);

} // namespace Engine::UI::SortingLayers
