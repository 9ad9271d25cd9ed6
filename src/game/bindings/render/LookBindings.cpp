/*
 * Makes four visual components reachable from scripts: a bloom animator, a scene background, a tag
 * node and a scratch card. Bind passes one Module through the three helper functions, and a single
 * Bindings object holds Bind. The four classes share the Behaviour base and bind no constructor,
 * so scripts get access to the components here but no way to create them.
 */
#include "game/bindings/Bindings.h"
#include "game/render/effects/look/BloomAnimator.h"
#include "game/render/effects/look/FishSceneBG.h"
#include "game/render/effects/look/StaticTagNode.h"
#include "game/render/scratch/QuarlScratchCard.h"

namespace Game {
namespace {

void BindBloomAnimator(Module& module) {
    // None of these fields names a setter, so the binding doesn't tell the component when a script
    // changes one.
    Class<BloomAnimator, Behaviour>(module, "BloomAnimator")
        .Function<&BloomAnimator::PlayCurve>("PlayCurve")
        .Variable<&BloomAnimator::Volume>("Volume")
        .Variable<&BloomAnimator::initBloomIntensity>("initBloomIntensity")
        .Variable<&BloomAnimator::currentState>("currentState")
        .Variable<&BloomAnimator::AnimationLength>("AnimationLength")
        .Variable<&BloomAnimator::animationCurve>("animationCurve");
}

void BindScene(Module& module) {
    // BGList and BGDict are bound directly, so a script can reach the containers without passing
    // through SetSceneBG or DisableAllBG.
    Class<FishSceneBG, Behaviour>(module, "FishSceneBG")
        .Function<&FishSceneBG::SetSceneBG>("SetSceneBG")
        .Function<&FishSceneBG::DisableAllBG>("DisableAllBG")
        .Variable<&FishSceneBG::BGList>("BGList")
        .Variable<&FishSceneBG::BGDict>("BGDict")
        .Variable<&FishSceneBG::Instance>("Instance");

    Class<StaticTagNode, Behaviour>(module, "StaticTagNode")
        .Function<&StaticTagNode::GetGameObjectByTag>("GetGameObjectByTag")
        .Variable<&StaticTagNode::Tag>("Tag")
        .Variable<&StaticTagNode::TagDict>("TagDict");
}

void BindScratchCard(Module& module) {
    // The three pointer handlers are bound like ordinary functions, so a script can drive a stroke
    // itself by calling OnPointerDown, OnDrag and OnPointerUp. The OnScratch members are bound
    // with Event, apart from the plain fields.
    Class<QuarlScratchCard, Behaviour>(module, "QuarlScratchCard")
        .Function<&QuarlScratchCard::ResetScratchCard>("ResetScratchCard")
        .Function<&QuarlScratchCard::OnPointerDown>("OnPointerDown")
        .Function<&QuarlScratchCard::OnDrag>("OnDrag")
        .Function<&QuarlScratchCard::OnPointerUp>("OnPointerUp")
        .Function<&QuarlScratchCard::UpdateScratchPercentage>("UpdateScratchPercentage")
        .Variable<&QuarlScratchCard::textureSize>("textureSize")
        .Variable<&QuarlScratchCard::filterMode>("filterMode")
        .Variable<&QuarlScratchCard::brushTexture>("brushTexture")
        .Variable<&QuarlScratchCard::brushSize>("brushSize")
        .Variable<&QuarlScratchCard::eraserStrength>("eraserStrength")
        .Variable<&QuarlScratchCard::minScratchPercentage>("minScratchPercentage")
        .Event<&QuarlScratchCard::OnScratchBegin>("OnScratchBegin")
        .Event<&QuarlScratchCard::OnScratchComplete>("OnScratchComplete")
        .Event<&QuarlScratchCard::OnScratchEnd>("OnScratchEnd")
        .Variable<&QuarlScratchCard::SAMPLE_RECT_CORNER>("SAMPLE_RECT_CORNER")
        .Variable<&QuarlScratchCard::SAMPLE_RESOLUTION>("SAMPLE_RESOLUTION")
        .Variable<&QuarlScratchCard::isEnableDrawing>("isEnableDrawing")
        .Variable<&QuarlScratchCard::ScratchPercentage>("ScratchPercentage")
        .Variable<&QuarlScratchCard::ScratchTexture>("ScratchTexture");
}

// No class here names another of them as its base, so the three calls don't depend on their order.
void Bind(Module& module) {
    BindBloomAnimator(module);
    BindScene(module);
    BindScratchCard(module);
}

const Bindings bindings("", Bind);

} // namespace
} // namespace Game
