/*
 * Feeds a fake light to shaders through global properties and one global keyword. A single handle
 * holds the current light: OnCreate claims it or destroys the newcomer's object, and Current makes
 * a light on demand. While enabled, the light writes its colour and direction on every update, but
 * the keyword just when its switch has changed.
 */
#include "game/render/materials/CardFakeLight.h"

#include "base/NeverDestroyed.h"
#include "engine/graphics/shading/Shader.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const PropertyId kKeyword("CARD_FAKE_LIGHT");
const PropertyId CARD_FAKE_LIGHT_COLOR("_CardFakeLightColor");
const PropertyId CARD_FAKE_LIGHT_DIR("_CardFakeLightDir");

const RegisterType<CardFakeLight, Behaviour> registered("CardFakeLight");

// Shared by the static accessors and OnCreate. It is never destroyed, so it can still be used
// while the process shuts down.
Handle<CardFakeLight>& Instance() {
    return NeverDestroyed<Handle<CardFakeLight>>();
}

} // namespace

void CardFakeLight::Describe(TypeBuilder<CardFakeLight>& type) {
    type.Field<&CardFakeLight::cardFakeLightColor>("cardFakeLightColor")
        .Field<&CardFakeLight::cardFakeLightIntensity>("cardFakeLightIntensity")
        .Field<&CardFakeLight::enableCardFakeLight>("enableCardFakeLight");
}

Handle<CardFakeLight> CardFakeLight::Current() {
    // A light that was destroyed reads as none, so the next caller gets a new one.
    return Instance() ? Instance() : Create();
}

void CardFakeLight::SetCurrent(Handle<CardFakeLight> light) {
    // Changes the handle alone; the light it held before stays in its scene.
    Instance() = std::move(light);
}

Handle<CardFakeLight> CardFakeLight::Create() {
    return SceneObject::Create("CardFakeLight")->AddComponent<CardFakeLight>();
}

void CardFakeLight::OnCreate() {
    // The light may already be the current one through SetCurrent, and must then not destroy
    // itself.
    if (Instance() && Instance().Get() != this)
        return DestroyImmediate(Owner());
    Instance() = this;
    KeepAcrossScenes(Owner());
}

void CardFakeLight::OnDisable() {
    // The keyword is global, so it would stay on for every card after the light is gone. OnEnable
    // writes it again from the switch.
    Shader::Globals().DisableKeyword(kKeyword);
}

void CardFakeLight::OnUpdate() {
    if (enableCardFakeLight != _lastEnabledCardFakeLight)
        WriteKeyword();
    // The field itself is corrected, so a negative intensity reads back as 0 and never gives a
    // negative colour.
    cardFakeLightIntensity = std::max(cardFakeLightIntensity, 0.0f);
    Shader::Globals().SetColor(CARD_FAKE_LIGHT_COLOR, cardFakeLightColor * cardFakeLightIntensity);
    // Negated, so that it points from the surface towards the light; w is 0, as for a direction.
    Shader::Globals().SetVector(CARD_FAKE_LIGHT_DIR, {-GetTransform().Forward(), 0});
}

void CardFakeLight::WriteKeyword() {
    Shader::Globals().SetKeyword(kKeyword, enableCardFakeLight);
    _lastEnabledCardFakeLight = enableCardFakeLight;
}

} // namespace Game
