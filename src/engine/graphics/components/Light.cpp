/*
 * Lists the lights while they are enabled and picks the main one from that list.
 */
#include "engine/graphics/components/Light.h"

#include "base/NeverDestroyed.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

struct State {
    std::vector<Light*> enabled;
};

const RegisterType<Light, Behaviour> registered("Light");

} // namespace

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field<&Light::color>("color").Field<&Light::intensity>("intensity");
}

Handle<Light> Light::Main() {
    const auto& enabled = NeverDestroyed<State>().enabled;
    // The maximum of an empty range is undefined, hence the test. Equal intensities go to the
    // light enabled first; colour doesn't count.
    return enabled.empty() ? nullptr : std::ranges::max(enabled, {}, &Light::intensity);
}

void Light::OnEnable() {
    NeverDestroyed<State>().enabled.push_back(this);
}

void Light::OnDisable() {
    std::erase(NeverDestroyed<State>().enabled, this);
}

} // namespace Engine
