/*
 * Exercises the components that drive bloom, fog, scene backgrounds, tagged nodes and an on-screen
 * text. Most tests set up a component, step the scene, and then check both the value it drives and
 * what is put back once it is disabled. Bloom drivers write straight into the volume's profile, so
 * the tests read the result there instead of from a picture. Backgrounds and tags are looked up
 * through static state, which has to follow objects as they are enabled and destroyed.
 */
#include "engine/graphics/components/RenderSettings.h"
#include "engine/graphics/volumes/VolumeStack.h"
#include "game/render/effects/look/BloomAnimProxy.h"
#include "game/render/effects/look/BloomAnimator.h"
#include "game/render/effects/look/FishSceneBG.h"
#include "game/render/effects/look/FogAnimProxy.h"
#include "game/render/effects/look/ServerTimerDisplay.h"
#include "game/render/effects/look/StaticTagNode.h"
#include "game/script/util/Overlays.h"
#include "support/engine/RenderTest.h"

using namespace Game;
using namespace Testing;

namespace {

class Look : public RenderTest {
protected:
    // The tag dictionary is static, so its entries would outlast the scene of the test that made
    // them.
    ~Look() override { StaticTagNode::TagDict.clear(); }

    /// A global volume whose profile sets the bloom's intensity.
    Handle<Volume> AddBloomVolume(float intensity) {
        const auto volume = SceneObject::Create("Volume")->AddComponent<Volume>();
        volume->profile = Asset::Create<VolumeProfile>();
        Bloom& bloom = volume->profile->Add<Bloom>();
        bloom.intensity.value = intensity;
        bloom.intensity.overrideState = true;
        return volume;
    }
};

TEST_F(Look, ABloomCurvePlaysOnceAndPutsTheIntensityBack) {
    const auto volume = AddBloomVolume(0.5f);
    const auto object = SceneObject::Create("Animator");
    // Adding a component to an active object would enable it before its volume is set; the
    // starting intensity is read on activation.
    object->SetActive(false);
    const auto animator = object->AddComponent<BloomAnimator>();
    animator->Volume = volume;
    animator->animationCurve = Curve::Linear(0, 1, 1, 3);
    object->SetActive(true);
    EXPECT_EQ(animator->initBloomIntensity, 0.5f);
    const Bloom& bloom = *volume->profile->Get<Bloom>();

    animator->PlayCurve();
    // Half a second into a line from 1 to 3 gives 1 + 2 * 0.5 = 2.
    Step(5, 0.1);
    EXPECT_NEAR(bloom.intensity.value, 2, 1e-4);
    // Playing again during a run is ignored: the time moves on from 0.5 to 0.6 instead of starting
    // over at 0.1.
    animator->PlayCurve();
    Step(1, 0.1);
    EXPECT_NEAR(animator->currentTime, 0.6f, 1e-4);
    // Brings the time to 1.1, past the curve's end at 1, which stops the run and restores 0.5.
    Step(5, 0.1);
    EXPECT_EQ(animator->currentState, BloomAnimator::STATE::IDLE);
    EXPECT_EQ(bloom.intensity.value, 0.5f);

    animator->PlayCurve();
    Step(2, 0.1);
    // Disabling in the middle of a run must restore the intensity too, or the profile would keep a
    // value from the curve.
    animator->SetEnabled(false);
    EXPECT_EQ(bloom.intensity.value, 0.5f);
    EXPECT_EQ(animator->currentState, BloomAnimator::STATE::IDLE);
}

TEST_F(Look, ProxiesCopyTheirAnimatedValuesAndPutTheResetOnesBack) {
    const auto volume = AddBloomVolume(0.5f);
    // No volume is assigned here; the proxy finds the one on its own object.
    const auto bloomProxy = volume->Owner().AddComponent<BloomAnimProxy>();
    bloomProxy->BloomValue = 2;
    bloomProxy->ResetValue = 0.25f;
    const auto fog = SceneObject::Create("Fog")->AddComponent<FogAnimProxy>();
    fog->AnimFogColor = kRed;
    fog->AnimStartDistance = 3;
    Step();
    EXPECT_EQ(volume->profile->Get<Bloom>()->intensity.value, 2);
    EXPECT_EQ(RenderSettings::Current().fogColor, kRed);
    EXPECT_EQ(RenderSettings::Current().fogStartDistance, 3);

    // The bloom goes to the proxy's ResetValue of 0.25, not to the 0.5 the profile held before the
    // proxy wrote to it.
    bloomProxy->SetEnabled(false);
    fog->SetEnabled(false);
    EXPECT_EQ(bloomProxy->BloomValue, 0.25f);
    EXPECT_EQ(volume->profile->Get<Bloom>()->intensity.value, 0.25f);
    EXPECT_EQ(RenderSettings::Current().fogColor, kWhite);
    EXPECT_EQ(RenderSettings::Current().fogStartDistance, 10);
}

// The drivers outlive what they drive: a replaced bloom or a destroyed profile is left alone until enabling
// finds the bloom again, and a profile whose volume has gone stays alive for the drivers that hold it.
TEST_F(Look, BloomDriversNeverWriteABloomThatHasGone) {
    enum class Loss { Replaced, ProfileDestroyed, VolumeDestroyed };
    for (const Loss loss : {Loss::Replaced, Loss::ProfileDestroyed, Loss::VolumeDestroyed}) {
        SCOPED_TRACE(static_cast<int>(loss));
        const auto volume = AddBloomVolume(0.5f);
        Handle<VolumeProfile> profile = volume->profile;
        const auto drivers = SceneObject::Create("Drivers");
        drivers->SetActive(false);
        const auto animator = drivers->AddComponent<BloomAnimator>();
        animator->Volume = volume;
        // A flat curve of ten seconds keeps the animator running while the bloom is taken away.
        animator->animationCurve = Curve::Linear(0, 1, 10, 1);
        const auto proxy = drivers->AddComponent<BloomAnimProxy>();
        proxy->Volume = volume;
        proxy->BloomValue = 3;
        drivers->SetActive(true);
        animator->PlayCurve();
        Step();
        // Both drivers write each step, the animator 1 and the proxy 3; reading 3 shows that the
        // proxy writes last.
        EXPECT_EQ(profile->Get<Bloom>()->intensity.value, 3);

        if (loss == Loss::Replaced) {
            // Adding a second bloom replaces the first, so the handles held by the drivers go
            // empty.
            profile->Add<Bloom>().intensity.value = 0.75f;
        } else if (loss == Loss::ProfileDestroyed) {
            DestroyImmediate(profile);
        } else {
            // Gives up the test's own handle, leaving the drivers to keep the profile alive once
            // the volume is gone.
            profile = {};
            DestroyImmediate(volume->Owner());
        }
        Step(2);
        EXPECT_EQ(static_cast<bool>(animator->bloom), loss == Loss::VolumeDestroyed);
        EXPECT_EQ(static_cast<bool>(proxy->bloom), loss == Loss::VolumeDestroyed);
        // Disabling normally writes the old intensity back, which here must not reach the new
        // bloom's 0.75.
        drivers->SetActive(false);
        if (loss == Loss::Replaced) {
            EXPECT_EQ(profile->Get<Bloom>()->intensity.value, 0.75f);
            // Set again because disabling has overwritten BloomValue with the reset value.
            proxy->BloomValue = 3;
            drivers->SetActive(true);
            // Enabling looks the bloom up afresh, so the animator's starting intensity comes from
            // the replacement.
            EXPECT_EQ(animator->initBloomIntensity, 0.75f);
            Step();
            EXPECT_EQ(profile->Get<Bloom>()->intensity.value, 3);
            DestroyImmediate(volume->Owner());
        }
        DestroyImmediate(drivers);
    }
}

TEST_F(Look, BackgroundsSwitchByNameAndTagsFindTheLastNode) {
    const auto holder = SceneObject::Create("Backgrounds");
    holder->SetActive(false);
    const auto backgrounds = holder->AddComponent<FishSceneBG>();
    for (const char* name : {"Reef", "Deep", "Reef", "Kelp"})
        backgrounds->BGList.push_back(SceneObject::Create(name));
    holder->SetActive(true);
    // The second "Reef" logs the one error and ends the indexing, so "Kelp" behind it is never
    // entered and only "Reef" and "Deep" remain.
    EXPECT_EQ(backgrounds->BGDict.size(), 2u);
    EXPECT_EQ(m_log.Errors().size(), 1u);
    EXPECT_EQ(FishSceneBG::Instance, backgrounds);

    backgrounds->SetSceneBG("Deep");
    EXPECT_FALSE(backgrounds->BGList[0]->IsActiveSelf());
    EXPECT_TRUE(backgrounds->BGList[1]->IsActiveSelf());
    // An unknown name changes nothing, and the current background stays up.
    backgrounds->SetSceneBG("Kelp");
    EXPECT_TRUE(backgrounds->BGList[1]->IsActiveSelf());
    DestroyImmediate(holder);
    EXPECT_FALSE(FishSceneBG::Instance);

    std::vector<Handle<StaticTagNode>> nodes;
    for (const char* name : {"First", "Second"}) {
        nodes.push_back(SceneObject::Create(name)->AddComponent<StaticTagNode>());
        nodes.back()->Tag = "Rod";
        // The node was enabled before it had its tag, so it is switched off and on to register
        // under "Rod".
        nodes.back()->SetEnabled(false);
        nodes.back()->SetEnabled(true);
    }
    EXPECT_EQ(StaticTagNode::GetGameObjectByTag("Rod")->Name(), "Second");
    // Enabling again makes the first node the latest, and it takes the tag over from the second.
    nodes[0]->SetEnabled(false);
    nodes[0]->SetEnabled(true);
    EXPECT_EQ(StaticTagNode::GetGameObjectByTag("Rod")->Name(), "First");
    DestroyImmediate(nodes[0]->Owner());
    // The second node is still enabled, but the lookup does not fall back to it once the holder of
    // the tag is destroyed.
    EXPECT_FALSE(StaticTagNode::GetGameObjectByTag("Rod"));
    EXPECT_FALSE(StaticTagNode::GetGameObjectByTag("Reel"));
}

TEST_F(Look, TheServerTimeIsWhiteTextOutlinedInBlack) {
    // Mid-grey lies outside both thresholds below, so the background counts neither as white nor
    // as black.
    AddPixelCamera()->backgroundColor = {0.5f, 0.5f, 0.5f};
    Util::DrawOn(true, "");
    EXPECT_THAT(Picture().At(30, 30), IsColor({0.5f, 0.5f, 0.5f}));

    Util::DrawOn(true, "88");
    const auto display = SceneObject::FindOfType<ServerTimerDisplay>();
    display->rect = {2, 2, 60, 60};
    const Image picture = Picture();
    int white = 0, black = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            white += picture.At(x, y).g > 0.95f;
            black += picture.At(x, y).g < 0.05f;
        }
    }
    EXPECT_GT(white, 20);
    EXPECT_GT(black, 20);
    Util::DrawOn(false, "88");
    // The same display is reused by each call and is disabled, not destroyed, when drawing is
    // turned off.
    EXPECT_EQ(SceneObject::FindAllOfType<ServerTimerDisplay>().size(), 1u);
    EXPECT_FALSE(display->IsEnabled());
}

} // namespace
