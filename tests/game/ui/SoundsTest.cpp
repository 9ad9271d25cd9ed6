/*
 * Runs the UI sound components on an in-memory audio device and listens to the samples that come
 * out of the mix. The fixture opens the device and adds the mixer before it asks for the audio
 * manager, and each test loads its clip through AddSound before an object that names it goes
 * active or is tapped. Clicking moves manager, scene and device forward together, so each call
 * hears a later stretch of sound.
 */
#include "support/game/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/input/Inject.h"
#include "engine/scene/types/RegisterType.h"
#include "game/filesystem/assets/AssetManager.h"
#include "game/media/audio/AudioManager.h"
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"
#include "game/ui/sounds/ActiveSound.h"
#include "game/ui/sounds/ButtonSound.h"
#include "support/engine/CanvasTest.h"
#include "support/game/Bundles.h"

namespace Game {
namespace {

/// Counts the clicks that reach it, and takes no presses.
struct Clickable : Behaviour, UI::PointerClickHandler {
    void OnPointerClick(UI::PointerEvent&) override { ++*clicks; }
    // Must be set before a click can reach the object, since the handler follows it without a
    // check.
    int* clicks = nullptr;
};
const RegisterType<Clickable, Behaviour> registered("Clickable");

/// UI sounds of 500 Hz.
class SoundsTest : public Testing::CanvasTest {
protected:
    SoundsTest() {
        AudioDevice::OpenInMemory();
        Testing::AddMixer();
        m_audio = AudioManager::Instance();
        SceneObject::Create("Events")->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();
    }

    /// A sound of that name, loaded. Each test takes a name of its own, since a program that runs them all
    /// keeps the asset manager's records of the last.
    void AddSound(const std::string& name) {
        const std::string path = "Assets/InBundle/UI/Sound/" + name + ".wav";
        Testing::AddAsset(path, Testing::Tone(500, 2));
        m_clip = AssetManager::Instance()->LoadAsset<AudioClip>(path);
    }
    ~SoundsTest() override { m_audio->Dispose(); }

    /// Whether a sound is heard in the next bit of the mix.
    bool Clicking() {
        // The first 20 ms are mixed and dropped, so a sound just started or stopped has that long
        // to settle, and the next 20 ms are judged. A 500 Hz tone goes through ten full periods
        // there, so its peaks show wherever the stretch begins.
        m_audio->Tick(0.02f);
        Step();
        AudioDevice::Mix(0.02);
        const std::vector<float> mix = AudioDevice::Mix(0.02);
        return std::ranges::any_of(mix, [](float sample) { return std::abs(sample) > 0.1f; });
    }

    std::shared_ptr<AudioManager> m_audio;
    AssetManager::Request m_clip;
};

TEST_F(SoundsTest, AnActiveSoundPlaysWhileItsObjectIsActive) {
    AddSound("click");
    for (const bool autoStop : {true, false}) {
        const auto object = SceneObject::Create("Notice");
        // The object is inactive while the component is set up, so the name and AutoStop are in
        // place when activation starts the sound.
        object->SetActive(false);
        const auto sound = object->AddComponent<ActiveSound>();
        sound->audioName = "click";
        sound->AutoStop = autoStop;
        object->SetActive(true);
        EXPECT_GE(sound->id, 0);
        EXPECT_TRUE(Clicking());
        object->SetActive(false);
        EXPECT_EQ(Clicking(), !autoStop) << autoStop;
        // With AutoStop off the sound outlives the deactivation of its object, so it has to be
        // stopped here.
        m_audio->StopAllSounds();
        DestroyImmediate(object);
    }

    m_audio->SetVolumeScale("UI", 0.01f);
    const auto object = SceneObject::Create("Muted");
    object->SetActive(false);
    const auto sound = object->AddComponent<ActiveSound>();
    sound->audioName = "click";
    object->SetActive(true);
    EXPECT_EQ(sound->id, -1) << "refused, so kept";
}

TEST_F(SoundsTest, AButtonSoundPassesItsClickUpUnlessItsObjectIsAButton) {
    AddSound("tap");
    int clicks = 0, ownClicks = 0;
    // The panel covers 100 to 200 on both axes, the icon 125 to 175 and the button 100 to 120, so
    // the tap at 150 lands on the icon and the one at 110 on the button.
    const auto panel = Add<UI::Image>({100, 100, 100, 100})->Owner().AddComponent<Clickable>();
    panel->clicks = &clicks;
    const auto icon = Add<UI::Image>({25, 25, 50, 50}, panel);
    icon->Owner().AddComponent<ButtonSound>()->audioName = "tap";
    const auto button = Add<UI::Image>({0, 0, 20, 20}, panel)->Owner().AddComponent<UI::Button>();
    button->onClick += [&] { ++ownClicks; };
    button->Owner().AddComponent<ButtonSound>()->audioName = "tap";
    Step();

    Inject::Tap({150, 150});
    Step(3);
    EXPECT_EQ(clicks, 1) << "the panel above the icon";
    EXPECT_TRUE(Clicking());
    m_audio->StopAllSounds();

    Inject::Tap({110, 110});
    Step(3);
    EXPECT_EQ(ownClicks, 1);
    EXPECT_EQ(clicks, 1) << "the button keeps its click";
    EXPECT_TRUE(Clicking());
}

} // namespace
} // namespace Game
