/*
 * Gives scripts raycasts against single colliders, the hit record, and the settings of box and
 * sphere colliders.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

void Bind(Module& module) {
    Record<RaycastHit>(module, "RaycastHit")
        .Variable<&RaycastHit::collider>("collider")
        .Variable<&RaycastHit::point>("point")
        .Variable<&RaycastHit::normal>("normal")
        .Variable<&RaycastHit::distance>("distance");

    // The defaults fill the last parameters. A script that leaves both out of RaycastLayers tests
    // any distance and all layers; one that picks layers has to give the distance before them.
    Class<Collider, Behaviour>(module, "Collider")
        .Function<&Collider::Raycast>("Raycast", Defaults(Collider::kAnyDistance))
        .Function<&Collider::RaycastLayers>("RaycastLayers",
                                            Defaults(Collider::kAnyDistance, Collider::kAllLayers))
        .Variable<&Collider::center>("center");

    Class<BoxCollider, Collider>(module, "BoxCollider").Lazy().Variable<&BoxCollider::size>("size");
    Class<SphereCollider, Collider>(module, "SphereCollider")
        .Lazy()
        .Variable<&SphereCollider::radius>("radius");
}

const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
