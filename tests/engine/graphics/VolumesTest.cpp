/*
 * Checks how volumes blend into the settings a camera uses, how profiles load from files, and what
 * bloom does to a picture. The blending tests change weights, priorities and distances on volumes
 * in the scene and recompute the shared stack before each reading. The bloom test compares
 * pictures with and without the effect.
 */
#include "engine/assets/Resources.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/volumes/Bloom.h"
#include "engine/graphics/volumes/Volume.h"
#include "engine/graphics/volumes/VolumeStack.h"
#include "engine/physics/BoxCollider.h"
#include "support/engine/RenderTest.h"

using namespace Engine;
using namespace Testing;

namespace {

class Volumes : public RenderTest {
protected:
    Handle<Volume> AddVolume(float intensity, float weight = 1, float priority = 0) {
        const auto volume = SceneObject::Create("Volume")->AddComponent<Volume>();
        volume->profile = Asset::Create<VolumeProfile>();
        volume->profile->Add<Bloom>().intensity.value = intensity;
        volume->profile->Get<Bloom>()->intensity.overrideState = true;
        volume->weight = weight;
        volume->priority = priority;
        return volume;
    }

    float BlendedIntensity() {
        // The stack is shared and holds the result of its last update, so it is brought up to date
        // for this camera before the value is read.
        VolumeStack::Current().Update(*m_camera);
        return VolumeStack::Current().Get<Bloom>().intensity.value;
    }

    Handle<Camera> m_camera = AddPixelCamera();
};

TEST_F(Volumes, BlendByPriorityWeightAndDistance) {
    EXPECT_EQ(BlendedIntensity(), 0);
    const auto low = AddVolume(2, 0.5f);
    // Starting from 0, a weight of 0.5 goes halfway to 2, which gives 1.
    EXPECT_FLOAT_EQ(BlendedIntensity(), 1);
    const auto high = AddVolume(4, 1, 1);
    // The higher priority is applied later, and at full weight it replaces the 1 with its own 4.
    EXPECT_FLOAT_EQ(BlendedIntensity(), 4);
    high->weight = 0.5f;
    // Halfway from the 1 beneath it to 4: 1 + 0.5 * (4 - 1) = 2.5.
    EXPECT_FLOAT_EQ(BlendedIntensity(), 2.5f);
    high->profile->Get<Bloom>()->active = false;
    EXPECT_FLOAT_EQ(BlendedIntensity(), 1);

    // A local volume 5 units away from the camera, fading over 10.
    low->isGlobal = false;
    low->weight = 1;
    low->blendDistance = 10;
    // The distance counts to the collider's surface. A box of size 1 reaches half a unit towards
    // the camera, so 5.5 becomes 5.
    low->GetTransform().SetPosition(m_camera->GetTransform().Position() + Vector3(0, 0, 5.5f));
    low->Owner().AddComponent<BoxCollider>();
    // At 5 of 10 units the volume has half its effect, and half of 2 is 1. With a blend distance
    // of 5 the camera is right at the limit and nothing is left.
    EXPECT_FLOAT_EQ(BlendedIntensity(), 1);
    low->blendDistance = 5;
    EXPECT_FLOAT_EQ(BlendedIntensity(), 0);
    // No volume overrides the threshold, so it keeps its default.
    EXPECT_EQ(VolumeStack::Current().Get<Bloom>().threshold.value, 0.9f);
}

TEST_F(Volumes, ProfilesReadTheirParametersFromFiles) {
    m_package.Write("Look/Sun.volume", R"({"components": [{"type": "Bloom", "intensity": 500,
        "threshold": {"override": false, "value": 0.2}, "tint": "#FF8000"}]})");
    const auto profile = Resources::Package().Load<VolumeProfile>("Look/Sun.volume");
    ASSERT_TRUE(profile);
    const Bloom& bloom = *profile->Get<Bloom>();
    // The file's 500 is cut to the parameter's maximum of 100. A bare value also switches the
    // override on, while the object form can carry a value with its override off.
    EXPECT_EQ(bloom.intensity.value, 100);
    EXPECT_TRUE(bloom.intensity.overrideState);
    EXPECT_FALSE(bloom.threshold.overrideState);
    EXPECT_FLOAT_EQ(bloom.threshold.value, 0.2f);
    EXPECT_THAT(bloom.tint.value, IsColor({1, 0.5f, 0}));

    m_package.Write("Look/Bad.volume", R"({"components": [{"type": "Haze"}]})");
    // One unknown component type makes the whole profile fail to load, and the log names the type.
    EXPECT_FALSE(Resources::Package().Load<VolumeProfile>("Look/Bad.volume"));
    EXPECT_TRUE(m_log.Contains("Haze"));
}

TEST_F(Volumes, BloomSpreadsTheBrightPartForCamerasWithPostProcessing) {
    AddSquare({32, 32, 0}, 8, kWhite);
    AddSquare({8, 8, 0}, 4, {0.2f, 0.2f, 0.2f});
    m_camera->renderPostProcessing = true;
    const Image plain = Picture();
    Bloom& bloom = *AddVolume(4)->profile->Get<Bloom>();
    // The threshold lies between the two squares: white at 1 spreads, while grey at 0.2 must come
    // out unchanged.
    bloom.threshold.value = 0.5f;
    bloom.threshold.overrideState = true;

    const Image bloomed = Picture();
    // The white square ends near x = 36, so a brighter pixel at 39 is light that has spread past
    // its edge.
    EXPECT_GT(bloomed.At(39, 32).r, plain.At(39, 32).r + 0.05f);
    EXPECT_GT(bloomed.At(32, 38).g, plain.At(32, 38).g + 0.05f);
    EXPECT_THAT(bloomed.At(8, 8), IsColor(plain.At(8, 8)));
    EXPECT_THAT(bloomed.At(60, 60), IsColor(kBlack));

    m_camera->renderPostProcessing = false;
    // The volume is still in the scene, so the camera's switch alone must bring back the earlier
    // picture, byte for byte.
    EXPECT_EQ(Picture().Bytes(), plain.Bytes());
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace
