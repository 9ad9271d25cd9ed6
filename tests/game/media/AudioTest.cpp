/*
 * Plays short tones through the audio manager and judges the result by the samples that reach an
 * in-memory device, not by the manager's own fields. The fixture opens the device and adds the
 * mixer and two tones before it fetches the manager. A typical test then starts a play, waits for
 * the clip without letting time pass, advances with Run and measures one frequency in the mix. The
 * last tests look instead at refused plays, logged errors, and the bundles left open.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "game/filesystem/assets/AssetManager.h"
#include "game/media/audio/AudioManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/Bundles.h"
#include "support/game/Sounds.h"

#include <complex>

using namespace Game;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr double kTolerance = 0.01;

class Audio : public Testing::EngineTest {
protected:
    Audio() {
        AudioDevice::OpenInMemory();
        Testing::AddMixer();
        Testing::AddAsset("Assets/low.wav", Testing::Tone(500, 1));
        Testing::AddAsset("Assets/high.wav", Testing::Tone(1000, 1));
        m_audio = AudioManager::Instance();
    }
    ~Audio() override { m_audio->Dispose(); }

    void Run(float seconds) {
        m_audio->Tick(seconds);
        Step(1, seconds);
    }

    /// Runs frames without time until the clip has loaded.
    void Await(const std::string& path) {
        const auto request = AssetManager::Instance()->LoadAssetAsync<AudioClip>(path, {}, true);
        // A failed ASSERT returns from this helper only, so the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return request->isDone(); }, 0));
    }

    /// How loud a tone is in the mix, with its file's own level as 1.
    static double Level(int hertz) {
        // The first 30 ms are mixed and dropped. The 20 ms kept hold 10 whole periods of 500 Hz or
        // 20 of 1000 Hz, so neither tone leaks into the other's sum.
        AudioDevice::Mix(0.03);
        const std::vector<float> mix = AudioDevice::Mix(0.02);
        std::complex<double> sum;
        for (std::size_t i = 0; i < mix.size() / 2; ++i)
            sum +=
                std::polar(1.0, 2 * M_PI * hertz * double(i) / AudioDevice::kMemoryRate) * double(mix[2 * i]);
        // Over n frames a tone of amplitude A sums to A * n / 2. The mix holds 2n samples, so this
        // gives 2A, and a peak of 0.5 reads as 1.
        return std::abs(sum) * 8 / double(mix.size());
    }

    std::shared_ptr<AudioManager> m_audio;
};

TEST_F(Audio, GroupsTheMasterAndTheMixerSetASoundsLevel) {
    m_audio->SetVolumeScale("Master", 0.8f);
    m_audio->SetVolumeScale("Effect", 0.5f);
    const int id = m_audio->PlaySound("Assets/low.wav", "Effect", "", true, 0.9f)->ID;
    Await("Assets/low.wav");
    Run(0.02f);
    EXPECT_NEAR(Level(500), 0.9 * 0.8 * 0.8 * 0.5, kTolerance);

    // 6 dB is a factor of 1.995, which offsets the group's 0.5 to within the tolerance. Double
    // speed moves the 500 Hz tone to 1000 Hz.
    EXPECT_TRUE(m_audio->SetFloat("EffectVolume", 6));
    m_audio->GetSound(id)->SetPlayerSpeed(2);
    Run(0.02f);
    EXPECT_NEAR(Level(1000), 0.9 * 0.8 * 0.8, kTolerance);
    Run(0);
    EXPECT_NEAR(Level(1000), 0, kTolerance);
}

TEST_F(Audio, MusicCrossFadesAndFollowsSnapshots) {
    m_audio->PlayBGMSync("Assets/low.wav", 0);
    m_audio->PlayBGMSync("Assets/high.wav", 2, 0.8f);
    Run(0.5f);
    // A quarter of the 2 s fade has passed: 1 * 0.75 for the old music, 0.8 * 0.25 for the new.
    EXPECT_NEAR(Level(500), 0.75, kTolerance);
    EXPECT_NEAR(Level(1000), 0.2, kTolerance);

    // A play without a transition ends the cross-fade, and so both of its sources.
    m_audio->PlayBGMSync("Assets/low.wav", 0, 0.5f);
    m_audio->TransitionTo("Battle_Ult", 2);
    Run(1);
    EXPECT_NEAR(Level(500), 0.5 * std::pow(10, -0.5), kTolerance);
    EXPECT_NEAR(Level(1000), 0, kTolerance);
}

TEST_F(Audio, MusicThatIsStoppedWhileLoadingStaysSilentAndCanBePlayedAgain) {
    m_audio->PlayBGM("Assets/low.wav", 0);
    m_audio->StopBGM(1);
    Await("Assets/low.wav");
    Run(1);
    EXPECT_NEAR(Level(500), 0, kTolerance);
    EXPECT_TRUE(m_audio->PlayBGMSync("Assets/low.wav", 0));
}

TEST_F(Audio, MusicThatIsFadingOutCanBePlayedAgain) {
    m_audio->PlayBGMSync("Assets/low.wav", 0);
    m_audio->StopBGM(1);
    Run(0.5f);
    EXPECT_TRUE(m_audio->PlayBGMSync("Assets/low.wav", 0));
    // The old fade had 0.5 s left, so if it still ran, the music would be silent by now.
    Run(1);
    EXPECT_NEAR(Level(500), 1, kTolerance);
}

TEST_F(Audio, AReusedPlayerIgnoresItsEarlierClipAndFadesWhatIsStillLoading) {
    m_audio->PlaySound("Assets/low.wav", "UI", "tag");
    const int id = m_audio->PlaySound("Assets/high.wav", "UI", "tag", true)->ID;
    m_audio->StopSound("tag", 1);
    Await("Assets/low.wav");
    Await("Assets/high.wav");
    Run(0.5f);
    Run(0.25f);
    EXPECT_NEAR(Level(500), 0, kTolerance);
    // At 0.75 s of the 1 s fade the level is 0.5, not the 0.25 of a straight line.
    EXPECT_NEAR(Level(1000), 0.5, kTolerance);
    Run(0.25f);
    EXPECT_FALSE(m_audio->GetSound(id));
}

TEST_F(Audio, PlaysAreRefusedWhenTurnedDownOrCoolingDown) {
    EXPECT_FALSE(m_audio->PlaySound("Assets/low.wav", "Bells"));
    m_audio->SetVolumeScale("UI", 0.04f);
    EXPECT_FALSE(m_audio->PlaySound("Assets/low.wav", "UI"));
    m_audio->SetVolumeScale("UI", 0.05f);
    EXPECT_TRUE(m_audio->PlaySound("Assets/low.wav", "UI", "", false, 1, 1, 0, 2));
    Run(1);
    // This play passes no wait of its own; the 2 given to the earlier one still holds it back.
    EXPECT_FALSE(m_audio->PlaySound("Assets/low.wav", "UI"));
    Run(1);
    EXPECT_TRUE(m_audio->PlaySound("Assets/low.wav", "UI"));
}

TEST_F(Audio, ABrokenOrMissingClipIsLoggedAndFreesItsPlayer) {
    Testing::AddAsset("Assets/broken.wav", Testing::Tone(500, 1).substr(0, 30));
    for (const std::string path : {"Assets/broken.wav", "Assets/missing.wav"}) {
        const int id = m_audio->PlaySound(path, "UI", "", true)->ID;
        // PlaySound hands out a player before the load has failed, so only later ticks can release
        // it.
        EXPECT_TRUE(StepUntil([&] {
            m_audio->Tick(0.02f);
            return !m_audio->GetSound(id);
        }));
        EXPECT_THAT(m_log.Errors(), Contains("Load Audio Failed : " + path));
    }
    EXPECT_THAT(m_log.Errors(), Contains(HasSubstr("Cannot load Assets/broken.wav")));
}

TEST_F(Audio, OnlyTheMostRecentClipsStayLoaded) {
    for (int i = 0; i < 6; ++i) {
        const std::string path = "Assets/music" + std::to_string(i) + ".wav";
        Testing::AddAsset(path, Testing::Tone(500, 0.1));
        m_audio->PlayBGMSync(path, 0);
    }
    EXPECT_EQ(Testing::OpenBundles().size(), 1 + AudioManager::BGM_LRU_CAPACITY);
    // The fixture's destructor disposes again, so Dispose must bear a second call.
    m_audio->Dispose();
    EXPECT_THAT(Testing::OpenBundles(), testing::IsEmpty());
}

} // namespace
