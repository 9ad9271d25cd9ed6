/*
 * Checks small effect widgets by driving them on a test canvas or a bare scene object and reading
 * back what changed. The text, raycast, emission and mask tests look at meshes, hits, limits and
 * material properties straight after a call, while the delay test has to step frames because its
 * result depends on elapsed time.
 */
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/shading/Material.h"
#include "engine/graphics/shading/PropertyId.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ui/widgets/effects/CircleMask.h"
#include "game/ui/widgets/effects/Empty4Raycast.h"
#include "game/ui/widgets/effects/OutlineText.h"
#include "game/ui/widgets/effects/ParticelDelay.h"
#include "game/ui/widgets/effects/ParticleHelper.h"
#include "support/engine/CanvasTest.h"

namespace Game {
namespace {

using EffectsTest = Testing::CanvasTest;

TEST_F(EffectsTest, AnOutlineDrawsFourCopiesBehindEveryGlyph) {
    const auto text = Add<OutlineText>({0, 0, 300, 100});
    text->SetText("Tide");
    text->SetColor({0, 1, 0});
    const UI::UIMesh& mesh = text->CurrentMesh();
    // Four letters of five quads each, the copies first and the glyph last, give 4 * 5 * 4 = 80
    // vertices, so vertex 16 starts the first letter's own quad.
    ASSERT_EQ(mesh.vertices.size(), 20u * 4);
    EXPECT_EQ(mesh.vertices[0].color, Color::Black());
    EXPECT_EQ(mesh.vertices[16].color, Color(0, 1, 0)) << "the glyph itself, fifth";
    // Vertices 0 and 12 begin the first and the fourth copy, so subtracting the glyph's matching
    // corner leaves just that copy's offset.
    EXPECT_EQ(mesh.vertices[0].position - mesh.vertices[16].position, Vector3(2, 2, 0));
    EXPECT_EQ(mesh.vertices[12].position - mesh.vertices[16].position, Vector3(-2, -2, 0));
    EXPECT_EQ(mesh.vertices.back().color, Color(0, 1, 0)) << "the last letter is outlined too";

    text->m_OutLine = false;
    // m_OutLine is assigned as a plain field, so the mesh is marked dirty by hand before it is
    // read again.
    text->SetVerticesDirty();
    EXPECT_EQ(text->CurrentMesh().vertices.size(), 4u * 4);
}

TEST_F(EffectsTest, AnEmptyTargetDrawsNothingButTakesThePointer) {
    const auto target = Add<Empty4Raycast>({0, 0, 100, 100});
    EXPECT_TRUE(target->CurrentMesh().vertices.empty());
    ASSERT_EQ(UI::EventSystem::RaycastAll({50, 50}).size(), 1u);
}

TEST_F(EffectsTest, EmissionSwitchesOffAndBackToTheLimitsFound) {
    const auto root = SceneObject::Create("Effect");
    const auto top = root->AddComponent<ParticleSystem>();
    top->main.maxParticles = 30;
    const auto below = SceneObject::Create("Sparks", root->GetTransform())->AddComponent<ParticleSystem>();
    below->main.maxParticles = 7;
    const auto helper = root->AddComponent<ParticleHelper>();
    helper->SetEmit(0);
    EXPECT_EQ(top->main.maxParticles + below->main.maxParticles, 0);
    // The 5 does not become a limit: it brings back 30 and 7, the value each system had before
    // SetEmit(0).
    helper->SetEmit(5);
    EXPECT_EQ(top->main.maxParticles, 30);
    EXPECT_EQ(below->main.maxParticles, 7);
    EXPECT_TRUE(m_log.Contains("Sparks"));
}

TEST_F(EffectsTest, ADelayedSystemStartsInTheFirstFrameThatHasWaitedLongEnough) {
    const auto object = SceneObject::Create("Delayed");
    // The object stays inactive until the particle field is set, so the delay first becomes active
    // with its system known.
    object->SetActive(false);
    const auto system = object->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    object->AddComponent<ParticelDelay>()->particle = system;
    object->SetActive(true);
    std::vector<bool> playing;
    for (int frame = 0; frame < 3; ++frame) {
        // The frames end at 0.05, 0.10 and 0.15 seconds, and with the default delay only the third
        // finds the system playing.
        Step(1, 0.05);
        playing.push_back(system->IsPlaying());
    }
    EXPECT_THAT(playing, testing::ElementsAre(false, false, true));
}

TEST_F(EffectsTest, ACircleMaskFeedsItsOwnCopyOfTheMaterial) {
    const auto image = Add<UI::Image>({0, 0, 10, 10});
    const Handle<Material> shared = BuiltIn::GetMaterial("Engine/Sprite");
    image->material = shared;
    const auto mask = image->Owner().AddComponent<CircleMask>();
    mask->SetPos(3, 4);
    mask->SetRadius(3);
    EXPECT_NE(image->material, shared);
    EXPECT_EQ(image->material->GetFloat("_Silder"), 3.0f);
    EXPECT_EQ(image->material->GetVector("_Center"), Vector4(3, 4, 0, 0));
    // The shared material must not see the radius, or other images using it would change too.
    EXPECT_NE(shared->GetFloat("_Silder"), 3.0f);
}

} // namespace
} // namespace Game
