/*
 * Keeps the renderer feature types by name, in a map reached through a function so that
 * registrations at namespace scope can use it during start-up.
 */
#include "engine/graphics/pipeline/FeatureType.h"

#include "base/NeverDestroyed.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string_view, FeatureType, std::less<>>& Types() {
    return NeverDestroyed<std::map<std::string_view, FeatureType, std::less<>>>();
}

} // namespace

void FeatureType::Register(FeatureType type) {
    // A repeated name replaces the earlier type.
    Types().insert_or_assign(type.name, type);
}

const FeatureType* FeatureType::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

} // namespace Engine
