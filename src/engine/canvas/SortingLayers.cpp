/*
 * Keeps one list of layer names for the program, in which a name's index is its place in the
 * drawing order.
 */
#include "engine/canvas/SortingLayers.h"

#include "base/NeverDestroyed.h"

#include <algorithm>

namespace Engine::UI::SortingLayers {
namespace {

constexpr std::string_view kDefault = "Default";

struct State {
    std::vector<std::string> names{std::string(kDefault)};
};

std::vector<std::string>& List() {
    return Base::NeverDestroyed<State>().names;
}

} // namespace

void Set(std::vector<std::string> names) {
    // A list that names "Default" itself keeps it where it stands.
    if (std::ranges::find(names, kDefault) == names.end())
        names.insert(names.begin(), std::string(kDefault));
    List() = std::move(names);
}

const std::vector<std::string>& Names() {
    return List();
}

int IndexOf(std::string_view name) {
    std::vector<std::string>& list = List();
    const auto found = std::ranges::find(list, name);
    if (found != list.end())
        return static_cast<int>(found - list.begin());
    // Adding at the end leaves the indices of the earlier names as they were; only Set can shift
    // them.
    list.emplace_back(name);
    return static_cast<int>(list.size() - 1);
}

} // namespace Engine::UI::SortingLayers
