#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A directional light for the card shaders alone, which shines along its object's +z. It drives the global
/// keyword "CARD_FAKE_LIGHT", "_CardFakeLightColor" and "_CardFakeLightDir". The first one outlives its
/// scene, and any other destroys its own object.
class CardFakeLight final : public Behaviour {
public:
    static void Describe(TypeBuilder<CardFakeLight>& type);

    /// Made when there is none.
    static Handle<CardFakeLight> Current();
    static void SetCurrent(Handle<CardFakeLight> light);
    static Handle<CardFakeLight> Create();

    Color cardFakeLightColor = Color::White();
    float cardFakeLightIntensity = 0.5f;
    bool enableCardFakeLight = false;

private:
    void OnCreate() override;
    void OnEnable() override { WriteKeyword(); }
    void OnDisable() override;
    void OnUpdate() override;

    void WriteKeyword();

    bool _lastEnabledCardFakeLight = false;
};

} // namespace Game
