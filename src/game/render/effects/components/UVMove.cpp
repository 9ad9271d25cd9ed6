/*
 * Takes the renderer's own material and its starting texture offset once in OnStart, then sets an
 * offset worked out from the clock in each update.
 */
#include "game/render/effects/components/UVMove.h"

#include "engine/graphics/components/Renderer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

// Keeps the fraction only: start 0.25 and speed 0.5 give 1.75 after 3 seconds, hence 0.75. Floor
// keeps negative speeds in range too: -0.25 becomes 0.75.
float Scrolled(float start, float speed) {
    const double offset = speed * Time::Now() + start;
    // Narrowing may round up to 1.
    return std::fmod(static_cast<float>(offset - std::floor(offset)), 1.0f);
}

const RegisterType<UVMove, Behaviour> registered("UVMove");

} // namespace

void UVMove::Describe(TypeBuilder<UVMove>& type) {
    type.Field<&UVMove::uvSpeed>("uvSpeed");
}

void UVMove::OnStart() {
    render = Owner().GetComponent<Renderer>();
    if (const auto material = FindMaterial())
        thisRenderOffset = material->TextureOffset();
}

void UVMove::OnUpdate() {
    if (const auto material = FindMaterial())
        material->SetTextureOffset(Vector2::Zip(thisRenderOffset, uvSpeed, Scrolled));
}

Handle<Material> UVMove::FindMaterial() const {
    return render ? render->OwnMaterial() : nullptr;
}

} // namespace Game
