/*
 * Finds the bloom on enabling and overwrites its intensity in each late update, so other writers
 * of that value lose out while this is enabled.
 */
#include "game/render/effects/look/BloomAnimProxy.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<BloomAnimProxy, Behaviour> registered("BloomAnimProxy");

} // namespace

void BloomAnimProxy::Describe(TypeBuilder<BloomAnimProxy>& type) {
    type.Field<&BloomAnimProxy::Volume>("Volume")
        .Field<&BloomAnimProxy::ResetValue>("ResetValue")
        .Field<&BloomAnimProxy::BloomValue>("BloomValue");
}

void BloomAnimProxy::OnEnable() {
    if (!Volume)
        Volume = Owner().GetComponent<Engine::Volume>();
    if (Volume && !bloom)
        bloom.Find(Volume->profile);
}

void BloomAnimProxy::OnLateUpdate() {
    if (bloom)
        bloom->intensity.value = BloomValue;
}

void BloomAnimProxy::OnDisable() {
    // The animated value is reset as well, or the next enabling would bring back the old intensity
    // until an animation wrote again.
    BloomValue = ResetValue;
    if (bloom)
        bloom->intensity.value = BloomValue;
}

} // namespace Game
