/*
 * Puts the ocean's material on the object's renderer and ties that renderer's visibility to the
 * component being enabled.
 */
#include "game/render/ocean/OceanNormalGrid.h"

#include "engine/graphics/components/Renderer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<OceanNormalGrid, Behaviour> registered("OceanNormalGrid");

} // namespace

const PropertyId OceanNormalGrid::kProjectedKeyword("_PROJECTED_ON");

void OceanNormalGrid::Describe(TypeBuilder<OceanNormalGrid>& type) {
    type.Field<&OceanNormalGrid::oceanMaterial>("oceanMaterial");
}

void OceanNormalGrid::Init() {
    const auto renderer = Owner().GetComponent<Renderer>();
    if (!renderer)
        throw NullError("the ocean " + Name() + " has no renderer");
    renderer->SetSharedMaterial(oceanMaterial);
    renderer->SetEnabled(true);
}

// Does nothing without a renderer, whereas Init throws.
void OceanNormalGrid::Show(bool shown) {
    if (const auto renderer = Owner().GetComponent<Renderer>())
        renderer->SetEnabled(shown);
}

// A projected grid using the same material turns this keyword on for each camera it fits; that
// class overrides this method, so only plain grids clear it.
void OceanNormalGrid::OnLateUpdate() {
    if (oceanMaterial)
        oceanMaterial->DisableKeyword(kProjectedKeyword);
}

} // namespace Game
