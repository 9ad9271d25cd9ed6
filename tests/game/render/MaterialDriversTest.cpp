/*
 * Checks two components that feed shaders: one writes a running time into its renderer's
 * properties, the other drives a global light colour, direction and keyword. Frames are stepped by
 * hand with a fixed length, so the time written can be worked out exactly. The light is followed
 * through the unloading of the active scene to its own destruction.
 */
#include "engine/scene/Scenes.h"
#include "game/render/materials/CardFakeLight.h"
#include "game/render/materials/MaterialCustomTimer.h"
#include "support/engine/RenderTest.h"

using namespace Game;
using namespace Testing;

namespace {

using MaterialDrivers = RenderTest;

TEST_F(MaterialDrivers, TheTimerWritesTheTimeReachedBeforeEachFrameAtItsSpeed) {
    const auto renderer = AddSquare({}, 1, kWhite);
    renderer->properties.SetFloat("_Other", 7);
    const auto timer = renderer->Owner().AddComponent<MaterialCustomTimer>();
    const auto written = [&] { return renderer->properties.GetVector("_CustomTime"); };

    timer->SetSpeed(2);
    Step(3, 0.25);
    // Each frame adds 0.25 * 2 = 0.5, and the third writes the 1 reached before it, as t/20, t, 2t
    // and 3t.
    EXPECT_EQ(written(), Vector4(0.05f, 1, 2, 3));
    EXPECT_EQ(renderer->properties.GetFloat("_EnableCustomTime"), 1);
    EXPECT_EQ(renderer->properties.GetFloat("_Other"), 7);

    timer->SetSpeed(-1);
    Step(3, 0.25);
    // A negative speed counts as zero: the time stands at the 1.5 reached after the first three
    // frames, where running backwards would give 1.
    EXPECT_EQ(written().y, 1.5f);

    timer->resetTimeWhenEnable = true;
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    Step();
    EXPECT_EQ(written(), Vector4());
}

TEST_F(MaterialDrivers, TheFirstCardLightDrivesTheGlobalsAcrossScenes) {
    const ShaderGlobals& globals = Shader::Globals();
    const auto light = CardFakeLight::Current();
    light->enableCardFakeLight = true;
    Step();
    EXPECT_FALSE(CardFakeLight::Create());
    Scenes::Unload(Scenes::Active());
    EXPECT_TRUE(globals.IsKeywordEnabled("CARD_FAKE_LIGHT"));
    EXPECT_EQ(globals.GetColor("_CardFakeLightColor"), kWhite / 2);
    EXPECT_EQ(globals.GetVector("_CardFakeLightDir"), Vector4(0, 0, -1, 0));

    light->cardFakeLightIntensity = -2;
    Step();
    EXPECT_EQ(globals.GetColor("_CardFakeLightColor"), Color());
    DestroyImmediate(light);
    EXPECT_FALSE(globals.IsKeywordEnabled("CARD_FAKE_LIGHT"));
}

} // namespace
