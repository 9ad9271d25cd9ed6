#include "engine/graphics/volumes/VolumeComponent.h"

#include "base/NeverDestroyed.h"

namespace Engine {
namespace {

std::vector<VolumeComponentType>& Types() {
    return NeverDestroyed<std::vector<VolumeComponentType>>();
}

} // namespace

void VolumeComponentType::Register(VolumeComponentType type) {
    std::erase_if(Types(), [&](const VolumeComponentType& other) { return other.name == type.name; });
    Types().push_back(type);
}

const VolumeComponentType* VolumeComponentType::Find(std::string_view name) {
    const auto found = std::ranges::find(Types(), name, &VolumeComponentType::name);
    return found == Types().end() ? nullptr : &*found;
}

const std::vector<VolumeComponentType>& VolumeComponentType::All() {
    return Types();
}

} // namespace Engine
