/*
 * Exercises loading from a package folder and from zip bundles, along with scenes, unloading and
 * stored preferences. A small component with nested fields is described to the type registry so
 * that prefab text can fill it, and a zip built in memory holds that prefab, its label and a scene
 * that uses it. The tests load such files at once or as operations that finish during steps or
 * when their result is asked for. Failed loads give null and a report, while reading a damaged
 * entry directly throws.
 */
#include "base/ScopeExit.h"
#include "base/io/Zip.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/types/RegisterType.h"
#include "support/HttpPeer.h"
#include "support/engine/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Wick {
    static void Describe(TypeBuilder<Wick>& type) {
        type.Field<&Wick::hook>("hook").Field<&Wick::length>("length");
    }

    Handle<Transform> hook;
    // The prefab text leaves this out, so a 3 in the loaded copy shows that absent fields keep
    // their default.
    int length = 3;
};

class Lantern : public Behaviour {
public:
    static void Describe(TypeBuilder<Lantern>& type) {
        type.Field<&Lantern::colour>("colour").Field<&Lantern::label>("label").Field<&Lantern::wicks>(
            "wicks");
    }

    Color colour;
    Handle<TextAsset> label;
    std::vector<Wick> wicks;
    Color colourAtCreation;

private:
    // Records what the field held at creation, which shows whether loading had filled it in before
    // this call.
    void OnCreate() override { colourAtCreation = colour; }
};

const RegisterType<Lantern, Behaviour> registered("Lantern");

// The label is looked up beside the prefab, and #Hook names an object within it, found although it
// is inactive.
constexpr const char* kLantern = R"({"position": [1, 2, 3],
    "components": [{"type": "Lantern", "colour": "#FF0000", "label": "./Label.txt", "wicks": [{"hook": "#Hook"}]}],
    "children": [{"name": "Hook", "active": false}]})";

class Assets : public Testing::EngineTest {
protected:
    // The four bytes before the archive match the 4 that the tests pass when they open it.
    const std::string m_bundle =
        "skip" +
        MakeZip({{"Art/Lantern.prefab", kLantern},
                 {"Art/Label.txt", "lit"},
                 {"Art/Pier.plinth", R"({"objects": [{"name": "Lamp", "template": "./Lantern.prefab"}]})"}});
};
using AssetsThreaded = Assets;

TEST_F(Assets, ACopyHasItsFieldsAndItsOwnReferencesBeforeCreation) {
    const auto bundle = Bundle::Open(m_data.Write("art", m_bundle), 4);
    // The capitals differ from those in the archive: names are matched without regard to case.
    const auto original = bundle->Load<Template>("art/LANTERN.prefab");
    const auto copy = Instantiate(original->Root());
    const auto lantern = copy->GetComponent<Lantern>();
    EXPECT_EQ(copy->Name(), "Lantern(Clone)");
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(lantern->colourAtCreation, Color(1, 0, 0));
    EXPECT_EQ(lantern->wicks.at(0).hook, copy->GetTransform().Find("Hook"));
    EXPECT_EQ(lantern->wicks.at(0).length, 3);
    EXPECT_EQ(lantern->label->Text(), "lit");
    // Only the copy's component is counted, not the template's.
    EXPECT_EQ(SceneObject::FindAllOfType<Lantern>().size(), 1u);

    bundle->Unload(true);
    // Unloading with true ends the assets as well: handles to them turn false even while held.
    EXPECT_FALSE(original || lantern->label || bundle);
}

TEST_F(AssetsThreaded, AnOperationEndsOnceWhetherAwaitedOrForced) {
    const auto opening = Bundle::OpenAsync(m_data.Write("art", m_bundle), 4);
    ASSERT_TRUE(StepUntil([&] { return opening->IsDone(); }));
    const auto loading = opening->Result().As<Bundle>()->LoadAsync<TextAsset>("art/label.txt");
    int completions = 0;
    loading->completed += [&](Operation& operation) { completions += operation.IsDone(); };
    // Asking for the result completes the load and raises the event within this call; the step
    // after it must not raise it again.
    EXPECT_EQ(loading->Result().As<TextAsset>()->Text(), "lit");
    EXPECT_EQ(completions, 1);
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(Assets, ScenesComeAndGoWithTheirEvents) {
    m_package.Write("Scenes/Entry.plinth",
                    R"({"objects": [{"name": "Root", "tag": "Main", "layer": "UI"}]})");
    const auto bundle = Bundle::Open(m_data.Write("art", m_bundle), 4);
    Scenes::Loaded() += [](Handle<Scene> scene) { Log::Info("loaded " + scene->Name()); };
    Scenes::Unloaded() += [](Handle<Scene> scene) { Log::Info("unloaded " + scene->Name()); };
    Scenes::ActiveChanged() +=
        [](Handle<Scene>, Handle<Scene> scene) { Log::Info("active " + scene->Name()); };

    SceneLoader::Load("Scenes/Entry", LoadSceneMode::Single);
    SceneLoader::LoadAsync("Pier", LoadSceneMode::Additive);
    EXPECT_FALSE(SceneObject::Find("Lamp"));
    Step();
    EXPECT_EQ(SceneObject::Find("Lamp")->GetComponent<Lantern>()->label->Text(), "lit");
    Scenes::Unload(SceneObject::FindWithTag("Main")->GetScene());
    // Entry becomes active before it is reported loaded, and on its unloading Pier takes over
    // before Entry is reported gone.
    EXPECT_THAT(m_log.Lines(),
                ElementsAre("active Entry", "loaded Entry", "loaded Pier", "active Pier", "unloaded Entry"));
}

TEST_F(Assets, DamageIsReportedWithTheFileAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "a", "compo)", "parse error"},
        {R"({"name": "a", "components": [{"type": "Torch"}]})", "no component Torch"},
        {R"({"name": "a", "components": [{"type": "Lantern", "color": 1}]})",
         "color: there is no such field"},
        {R"({"name": "a", "components": [{"type": "Lantern", "wicks": [{"hook": "#b"}]}]})",
         "#b names 0 objects"},
        {R"({"name": "a", "position": [1, 2]})", "3 numbers expected"},
        {R"({"name": "a", "template": "Bad.prefab"})", "Bad.prefab is no template"},
    };
    // A Single load replaces what is open, so this object shows that a failed one leaves the scene
    // alone.
    const auto survivor = SceneObject::Create("survivor");
    for (const auto& [text, reason] : cases) {
        // The same two files are rewritten for each case, so an earlier failure must not be
        // remembered. The last text names the very prefab it stands in.
        m_package.Write("Bad.prefab", text);
        m_package.Write("Bad.plinth", R"({"objects": [)" + text + "]}");
        EXPECT_FALSE(Resources::Load<Template>("Bad"));
        EXPECT_THAT(m_log.Errors().back(), AllOf(HasSubstr("Bad.prefab"), HasSubstr(reason)));
        EXPECT_FALSE(SceneLoader::Load("Bad", LoadSceneMode::Single));
        EXPECT_THAT(m_log.Errors().back(), AllOf(HasSubstr("Bad.plinth"), HasSubstr(reason)));
    }
    EXPECT_TRUE(survivor);
    // A zip archive keeps its directory at the end, so the first 100 bytes lack it.
    EXPECT_FALSE(Bundle::Open(m_data.Write("cut", m_bundle.substr(0, 100)), 4));
    EXPECT_THAT(m_log.Errors().back(), HasSubstr("cut: Not a zip archive"));
}

TEST_F(AssetsThreaded, EveryFailureToReadABundleIsReportedWithItsFile) {
    std::vector<std::filesystem::path> reported;
    Bundle::SetDamageListener([&](const std::filesystem::path& file) { reported.push_back(file); });
    // The listener refers to reported. Declared later, this guard is destroyed first and removes
    // the listener before the vector goes.
    const ScopeExit stop([] { Bundle::SetDamageListener(nullptr); });
    std::string bytes = "skip" + MakeZip({{"noise.txt", Testing::Noise(4000)}, {"fine.txt", "lit"}});
    // A third of the way in lies the data of noise.txt, so fine.txt and the directory at the end
    // stay whole.
    bytes.replace(bytes.size() / 3, 64, 64, 'x');
    const auto damaged = m_data.Write("damaged", bytes);
    const auto cut = m_data.Write("cut", m_bundle.substr(0, m_bundle.size() / 2));

    const auto bundle = Bundle::Open(damaged, 4);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Load<TextAsset>("fine.txt")->Text(), "lit");
    EXPECT_FALSE(bundle->Load<TextAsset>("none.txt"));
    EXPECT_THAT(reported, testing::IsEmpty()) << "a name that the bundle lacks is no damage";

    EXPECT_THROW(bundle->Read("noise.txt"), IoError);
    EXPECT_FALSE(bundle->Load<TextAsset>("noise.txt"));
    EXPECT_FALSE(bundle->LoadAsync<TextAsset>("noise.txt")->Result());
    EXPECT_FALSE(Bundle::Open(cut, 4));
    EXPECT_FALSE(Bundle::Open(m_data / "missing", 4));
    // Asking for the result makes the operation finish here, so its report is in the list before
    // the comparison.
    EXPECT_FALSE(Bundle::OpenAsync(cut, 4)->Result());
    EXPECT_THAT(reported, ElementsAre(damaged, damaged, damaged, cut, m_data / "missing", cut));
}

TEST_F(Assets, OnlyWhatNobodyHoldsIsUnloaded) {
    m_package.Write("held.txt", "a");
    m_package.Write("dropped.txt", "b");
    const auto held = Resources::Load<TextAsset>("held");
    Resources::Load<TextAsset>("dropped");
    // No handle is kept, so this one is gone after the step, while the dropped file's asset stays
    // until unused assets are unloaded.
    Asset::Create<TextAsset>("loose");
    Step();
    EXPECT_EQ(Asset::LiveCount(), 2u);
    Resources::UnloadUnusedAssets();
    Step();
    EXPECT_EQ(Asset::LiveCount(), 1u);
    EXPECT_EQ(Resources::Load<TextAsset>("held"), held);
}

TEST_F(Assets, PreferencesOutliveTheProgram) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 1);
    Application::Shutdown();
    // Starts again on the same data folder, from which the values have to come back.
    Application::Start({m_package.Path(), m_data.Path()});
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // A stored integer is not converted to text; the fallback is returned.
    EXPECT_EQ(Preferences::GetString("count", "other type"), "other type");
}

} // namespace
