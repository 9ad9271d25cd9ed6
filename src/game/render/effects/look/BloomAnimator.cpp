/*
 * A two-state player: PlayCurve starts the clock, OnUpdate writes the curve's value at the elapsed
 * seconds, and ResetAnim restores the stored intensity and returns to idle.
 */
#include "game/render/effects/look/BloomAnimator.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<BloomAnimator, Behaviour> registered("BloomAnimator");

} // namespace

std::vector<EnumName> EnumNames(BloomAnimator::STATE) {
    return {{"IDLE", BloomAnimator::STATE::IDLE}, {"PLAYING", BloomAnimator::STATE::PLAYING}};
}

void BloomAnimator::Describe(TypeBuilder<BloomAnimator>& type) {
    type.Field<&BloomAnimator::Volume>("Volume")
        .Field<&BloomAnimator::initBloomIntensity>("initBloomIntensity")
        .Field<&BloomAnimator::AnimationLength>("AnimationLength")
        .Field<&BloomAnimator::animationCurve>("animationCurve");
}

void BloomAnimator::PlayCurve() {
    if (currentState == STATE::PLAYING)
        return;
    currentTime = 0;
    currentState = STATE::PLAYING;
}

void BloomAnimator::ResetAnim() {
    currentTime = 0;
    SetIntensity(initBloomIntensity);
    currentState = STATE::IDLE;
}

void BloomAnimator::OnEnable() {
    if (Volume && !bloom) {
        bloom.Find(Volume->profile);
        // The found intensity replaces the configured one. It is read only on a fresh lookup, so
        // enabling again with the bloom still known keeps the first value.
        if (bloom)
            initBloomIntensity = bloom->intensity.value;
    }
}

void BloomAnimator::OnUpdate() {
    if (currentState != STATE::PLAYING)
        return;
    currentTime += Time::Delta();
    SetIntensity(animationCurve.Evaluate(currentTime));
    // With a length of 1, the update that passes 1 second writes the curve and then at once the
    // stored intensity.
    if (currentTime > AnimationLength)
        ResetAnim();
}

void BloomAnimator::OnDisable() {
    ResetAnim();
}

void BloomAnimator::SetIntensity(float intensity) {
    if (bloom)
        bloom->intensity.value = intensity;
}

} // namespace Game
