/*
 * Opens the unique shadow component and two fur components to scripts. Each of the two functions
 * fills its own module, through its own Bindings object. Most fields are bound for direct access,
 * with two exceptions: the shadow camera can't be assigned, and the draw count goes through a pair
 * of methods.
 */
#include "game/bindings/Bindings.h"
#include "game/render/fur/FurDrawer.h"
#include "game/render/fur/WobbleFur.h"
#include "game/render/shadow/unique/UniqueShadowMono.h"

namespace Game {
namespace {

void BindUniqueShadow(Module& module) {
    // shadowCamera is bound with ReadOnly, so scripts can look at the camera but can't replace it.
    // Cameras is an ordinary Variable, next to AddShadowCamera and RemoveShadowCamera, so a script
    // can also reach it without those calls.
    Class<UniqueShadowMono, Behaviour>(module, "UniqueShadowMono")
        .Function<&UniqueShadowMono::AddUniqueShadow>("AddUniqueShadow")
        .Function<&UniqueShadowMono::DisableKeyword>("DisableKeyword")
        .Function<&UniqueShadowMono::IsSupported>("IsSupported")
        .Function<&UniqueShadowMono::AddShadowCamera>("AddShadowCamera")
        .Function<&UniqueShadowMono::RemoveShadowCamera>("RemoveShadowCamera")
        .Variable<&UniqueShadowMono::inclusionMask>("inclusionMask")
        .Variable<&UniqueShadowMono::cullingDistance>("cullingDistance")
        .Variable<&UniqueShadowMono::shadowSize>("shadowSize")
        .Variable<&UniqueShadowMono::target>("target")
        .Variable<&UniqueShadowMono::boundScale>("boundScale")
        .Variable<&UniqueShadowMono::yOffset>("yOffset")
        .Variable<&UniqueShadowMono::depthBias>("depthBias")
        .Variable<&UniqueShadowMono::sceneCaptureDistance>("sceneCaptureDistance")
        .Variable<&UniqueShadowMono::lightSource>("lightSource")
        .Variable<&UniqueShadowMono::targetPosition>("targetPosition")
        .Variable<&UniqueShadowMono::isUniqueShadowEnable>("isUniqueShadowEnable")
        .Variable<&UniqueShadowMono::Cameras>("Cameras")
        .ReadOnly<&UniqueShadowMono::shadowCamera>("shadowCamera");
}

void BindFur(Module& module) {
    // DrawCount looks like a field to scripts but is a pair of methods: reading it runs
    // GetDrawCount and assigning it runs SetDrawCount.
    Class<FurDrawer, Behaviour>(module, "FurDrawer")
        .Function<&FurDrawer::SetUniqueShadow>("SetUniqueShadow")
        .Variable<&FurDrawer::material>("material")
        .Variable<&FurDrawer::GetDrawCount, &FurDrawer::SetDrawCount>("DrawCount")
        .Variable<&FurDrawer::EnableRendering>("EnableRendering")
        .Variable<&FurDrawer::IsTickShadow>("IsTickShadow");

    Class<WobbleFur, Behaviour>(module, "WobbleFur")
        .Variable<&WobbleFur::mat>("mat")
        .Variable<&WobbleFur::MaxWobble>("MaxWobble")
        .Variable<&WobbleFur::WobbleSpeed>("WobbleSpeed")
        .Variable<&WobbleFur::Recovery>("Recovery");
}

const Bindings unique("", BindUniqueShadow);
const Bindings fur("CorvidFur", BindFur);

} // namespace
} // namespace Game
