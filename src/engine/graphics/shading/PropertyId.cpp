/*
 * Numbers names in the order they are first seen, starting from 0, and finds the number again by
 * name. Names are never removed, so a number stays valid.
 */
#include "engine/graphics/shading/PropertyId.h"

#include "base/NeverDestroyed.h"

#include <deque>

namespace Engine {
namespace {

struct State {
    // The map's keys are views into these strings. A deque does not move its elements when it
    // grows at the end; a vector could, leaving the keys dangling.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> numbers;
};

} // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& [names, numbers] = NeverDestroyed<State>();
    if (const auto known = numbers.find(name); known != numbers.end()) {
        m_number = known->second;
        return;
    }
    m_number = static_cast<int>(names.size());
    numbers.emplace(names.emplace_back(name), m_number);
}

std::optional<PropertyId> PropertyId::FromNumber(int number) {
    if (number < 0 || number >= std::ssize(NeverDestroyed<State>().names))
        return std::nullopt;
    return PropertyId(Known{}, number);
}

const std::string& PropertyId::Name() const {
    return NeverDestroyed<State>().names[m_number];
}

} // namespace Engine
