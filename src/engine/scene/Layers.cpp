#include "engine/scene/Layers.h"

#include "base/NeverDestroyed.h"

#include <algorithm>
#include <array>

namespace Engine::Layers {
namespace {

struct State {
    std::array<std::string, 32> names{"Default", "", "", "", "Water", "UI"};
};

} // namespace

int Find(std::string_view name) {
    const auto& names = NeverDestroyed<State>().names;
    const auto found = std::ranges::find(names, name);
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int Mask(std::string_view name) {
    const int layer = Find(name);
    return layer < 0 ? 0 : 1 << layer;
}

void Define(std::string name, int layer) {
    At(NeverDestroyed<State>().names, layer) = std::move(name);
}

} // namespace Engine::Layers
