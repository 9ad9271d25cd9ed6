#include "engine/assets/Resources.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/shading/Material.h"
#include "game/render/fur/FurDrawer.h"
#include "game/render/fur/WobbleFur.h"
#include "game/render/shadow/unique/UniqueShadowMono.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"

#include <numbers>

using namespace Game;
using namespace Testing;

namespace {

/// A sphere of 30 pixels in the middle of the pixel camera's view, wearing the sample's fur.
class Fur : public RenderTest {
protected:
    Fur() {
        std::filesystem::create_directory_symlink(SourcePath("sample/Assets/InBundle"),
                                                  m_package / "InBundle");
        m_fur = Resources::Package().Load<Material>("InBundle/Materials/Fur.mat");
        m_fur->SetFloat("_FurLength", 0.3f);
        m_sphere = CreatePrimitive(Primitive::Sphere);
        m_sphere->GetTransform().SetPosition({32, 32, 0});
        m_sphere->GetTransform().SetLocalScale({30, 30, 30});
        m_sphere->GetComponent<Renderer>()->SetSharedMaterial(
            Resources::Package().Load<Material>("InBundle/Materials/Lit.mat"));
        m_sphere->SetActive(false);
        m_drawer = m_sphere->AddComponent<FurDrawer>();
        m_drawer->material = m_fur;
        m_sphere->SetActive(true);
    }

    ~Fur() override {
        FurDrawer::EnableRendering = true;
        UniqueShadowMono::isUniqueShadowEnable = false;
        UniqueShadowMono::RemoveAllCamara();
    }

    Handle<Material> m_fur;
    Handle<SceneObject> m_sphere;
    Handle<FurDrawer> m_drawer;
    Handle<Camera> m_camera = AddPixelCamera();
};

TEST_F(Fur, AllShellsAreOneInstancedDraw) {
    ASSERT_TRUE(m_fur);
    m_drawer->DrawCount = 8;
    Step();
    const Image furred = Picture();
    const Graphics::Statistics with = Graphics::Stats();
    FurDrawer::EnableRendering = false;
    Step();
    const Image bare = Picture();
    const Graphics::Statistics without = Graphics::Stats();
    EXPECT_EQ(with.drawCalls, without.drawCalls + 1);
    const int sphereTriangles =
        static_cast<int>(BuiltIn::GetMesh(Primitive::Sphere)->Data().subMeshes[0].size() / 3);
    EXPECT_EQ(with.triangles, without.triangles + 8 * sphereTriangles);
    int grown = 0;
    for (int x = 0; x < 64; ++x)
        grown += bare.At(x, 32) == Color::Black() && furred.At(x, 32) != Color::Black();
    EXPECT_GT(grown, 2) << "the fur stands out of the silhouette";
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Fur, ShellsSpreadOverTheLengthAndDropTheObjectsScale) {
    for (const auto& [count, offsets] :
         {std::pair(2, std::vector<float>{0.5f, 1}), {0, {1}}, {-3, {1}}, {4, {0.25f, 0.5f, 0.75f, 1}}}) {
        m_drawer->DrawCount = count;
        m_drawer->Init();
        m_drawer->RenderMesh();
        ASSERT_EQ(m_drawer->offsets.size(), offsets.size()) << count;
        for (std::size_t shell = 0; shell < offsets.size(); ++shell)
            EXPECT_FLOAT_EQ(m_drawer->offsets[shell].x, offsets[shell]) << count;
    }
    for (const auto& [scale, kept] : {std::pair(Vector3(2, 2, 2), false), {Vector3(1, 2, 2), true}}) {
        m_sphere->GetTransform().SetLocalScale(scale);
        m_drawer->RenderMesh();
        const Matrix4x4& shell = m_drawer->matrix4x4s.front();
        EXPECT_EQ(shell == m_sphere->GetTransform().LocalToWorld(), kept) << scale.x;
        EXPECT_NEAR(shell.MultiplyVector({0, 1, 0}).Magnitude(), kept ? 2 : 1, 1e-5f);
        EXPECT_EQ(m_fur->GetFloat("_lossyScale"), scale.x);
    }
}

TEST_F(Fur, ItsShadowKeywordFollowsTheUniqueShadow) {
    UniqueShadowMono::isUniqueShadowEnable = true;
    m_drawer->SetEnabled(false);
    m_drawer->SetEnabled(true);
    EXPECT_FALSE(m_fur->IsKeywordEnabled("_UNIQUE_SHADOW")) << "no camera registered";
    UniqueShadowMono::AddShadowCamera(m_camera);
    m_drawer->SetEnabled(false);
    EXPECT_TRUE(m_fur->IsKeywordEnabled("_UNIQUE_SHADOW"));
    UniqueShadowMono::RemoveAllCamara();
    FurDrawer::IsTickShadow = true;
    Step();
    FurDrawer::IsTickShadow = false;
    EXPECT_TRUE(m_fur->IsKeywordEnabled("_UNIQUE_SHADOW")) << "a disabled drawer does not tick";
    m_drawer->SetEnabled(true);
    EXPECT_FALSE(m_fur->IsKeywordEnabled("_UNIQUE_SHADOW"));
}

TEST_F(Fur, AJoltSwingsAndDiesAwayAsADampedSine) {
    const auto wobble = m_sphere->AddComponent<WobbleFur>();
    wobble->mat = m_fur;
    constexpr double kFrame = 0.02;
    Step(1, kFrame);
    m_sphere->GetTransform().SetPosition({32.5f, 32, 0});
    Step(1, kFrame);
    const float jolt = wobble->wobbleAmountToAddX;
    ASSERT_NE(jolt, 0);
    const float start = wobble->time;
    for (int frame = 1; frame <= 40; ++frame) {
        Step(1, kFrame);
        const float time = start + static_cast<float>(frame * kFrame);
        const float left =
            jolt * std::pow(1 - static_cast<float>(kFrame) * wobble->Recovery, static_cast<float>(frame));
        const float expected = left * std::sin(2 * std::numbers::pi_v<float> * wobble->WobbleSpeed * time);
        EXPECT_NEAR(wobble->wobbleAmountX, expected, 1e-4f) << frame;
        EXPECT_FLOAT_EQ(m_fur->GetFloat("_WobbleX"), wobble->wobbleAmountX);
    }
    Step(3, 0);
    EXPECT_TRUE(std::isfinite(wobble->wobbleAmountX)) << "a paused clock";
    Step(1, kFrame);
    EXPECT_TRUE(std::isfinite(wobble->wobbleAmountX));
}

} // namespace
