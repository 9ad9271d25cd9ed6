/*
 * Works out, for one camera at a time, the effect settings that the enabled volumes add up to.
 * Update first puts the components already made back to their defaults, then blends in each
 * enabled volume's active components by its weight at the camera's position. Get makes a component
 * the first time its type is asked for and then keeps it, so a reference to it stays good from
 * frame to frame.
 */
#include "engine/graphics/volumes/VolumeStack.h"

#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/volumes/Volume.h"

namespace Engine {
namespace {

// Parameters are paired by index, so both components must list theirs in the same order. One that
// the source doesn't override leaves the target as it was.
void BlendInto(VolumeComponent& into, const VolumeComponent& from, float weight) {
    const auto& targets = into.Parameters();
    const auto& sources = from.Parameters();
    for (std::size_t index = 0; index < std::min(targets.size(), sources.size()); ++index) {
        if (!sources[index]->overrideState)
            continue;
        targets[index]->overrideState = true;
        targets[index]->Blend(*sources[index], weight);
    }
}

} // namespace

VolumeStack& VolumeStack::Current() {
    return NeverDestroyed<VolumeStack>();
}

void VolumeStack::Update(const Camera& camera) {
    Reset();
    const Vector3 eye = camera.GetTransform().Position();
    for (const Volume* volume : Volume::Enabled()) {
        if (!volume->profile)
            continue;
        const float weight = volume->WeightAt(eye);
        // Written as a negation so that a NaN weight is skipped as well.
        if (!(weight > 0))
            continue;
        for (const auto& component : volume->profile->Components()) {
            if (component->active)
                BlendInto(Get(typeid(*component)), *component, weight);
        }
    }
}

VolumeComponent& VolumeStack::Get(std::type_index type) {
    if (const auto found = m_components.find(type); found != m_components.end())
        return *found->second.blended;
    for (const VolumeComponentType& kind : VolumeComponentType::All()) {
        // Two instances are made: the first takes the blends, the second stays untouched as the
        // source that Reset copies from.
        if (kind.type == type)
            return *m_components.emplace(type, Entry{kind.create(), kind.create()}).first->second.blended;
    }
    throw StateError(Format("no volume component of the type {0} is registered", type.name()));
}

void VolumeStack::Reset() {
    for (auto& [type, entry] : m_components) {
        const auto& parameters = entry.blended->Parameters();
        for (std::size_t index = 0; index < parameters.size(); ++index)
            parameters[index]->Take(*entry.defaults->Parameters()[index]);
        entry.blended->StartBlend();
    }
}

} // namespace Engine
