/*
 * Runs the update screen of the sample package against an in-process HTTP peer and checks what the
 * player sees, what lands in the data folder and what was requested. The fixture's constructor
 * writes the package's settings and publishes a release, and a test then adjusts the peer or the
 * settings before Open starts the update routine. From there a test alternates between Outcome,
 * which steps until a box shows or the routine ends, and taps that dismiss the box and start
 * another try. Two smaller groups check the choice of language texts and the handling of a CDN
 * answer without that fixture.
 */
#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/assets/SceneLoader.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Inject.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/screen/DataFolderProbe.h"
#include "game/filesystem/screen/GameUpdater.h"
#include "game/filesystem/screen/PlatformUpdateConfig.h"
#include "support/HttpPeer.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"
#include "support/game/Updates.h"

using namespace Game;
using namespace Testing;
using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// The sample's own entry scene, played through injected touches.
class UpdateScreen : public EngineTest {
protected:
    // Members are built before this body runs, so peer and content are ready when Configure and
    // Publish use them.
    UpdateScreen() {
        // Under this locale the texts come from en_us, which the full-disk test relies on when it
        // supplies a document with that tag alone.
        setenv("LC_ALL", "C", 1);
        std::filesystem::copy(SourcePath("sample/package"), m_package.Path(),
                              std::filesystem::copy_options::recursive);
        // Only the packer adds the faces. Without the folder, texts take the fonts of the machine.
        remove_all(m_package / "Fonts");
        // This is the application number the server's AppNo.txt is compared with: an equal 5 lets
        // the update go on, while 6 stops it.
        m_package.Write("Config/AppNo.txt", "5\n");
        m_package.Write("Config/update_platform.txt", "desk\n");
        Configure(peer.Url());
        Publish("/res/");
    }

    // Writes the address settings under the tag desk, the name given in update_platform.txt. The
    // root is the server plus "/res/", and backups is raw XML placed inside remote_backups.
    void Configure(const std::string& server, const std::string& backups = "") {
        m_package.Write("Config/update_allplatform.xml",
                        Format(R"(<all_platform_config><remote_backups>{1}</remote_backups>
                                  <desk remote_ip="{0}" remote_root="{0}/res/"/></all_platform_config>)",
                               server, backups));
    }

    // Makes build 2 available under the folder, which must begin and end with a slash because
    // names are appended directly.
    void Publish(const std::string& folder) {
        peer.Serve(folder + "AppNo.txt", "5");
        for (const auto& [name, bytes] : Release(2, {{"a.bin", content}}))
            peer.Serve(folder + name, bytes);
    }

    // Starts the routine by hand so that a test can follow it through update. Settings and queued
    // answers that the first steps depend on must be in place before the next step.
    void Open() {
        ASSERT_TRUE(SceneLoader::Load("Scenes/Entry", LoadSceneMode::Single));
        screen = SceneObject::Find("GameUpdater")->GetComponent<GameUpdater>();
        // The scene's root component would run an update of its own.
        if (const auto root = SceneObject::Find("GameRoot"))
            DestroyImmediate(root);
        update = screen->StartRoutine(screen->DoUpdate());
    }

    /// The text of the box that comes up, or "done".
    std::string Outcome() {
        // An ended routine counts as well as a box, so success does not wait for the step limit.
        // If neither comes, "stuck" fails the comparison in the calling test.
        if (!StepUntil([&] { return screen->dialogRoot->IsActiveSelf() || !update.IsRunning(); }))
            return "stuck";
        return update.IsRunning() ? screen->dialogContent->GetText() : "done";
    }

    // Steps once before the touch and five times after it, so the scene has run with the touch
    // before the caller looks at the result.
    void Tap(Vector3 position) {
        Step();
        Inject::Tap({position.x, position.y});
        Step(5);
    }

    void PressOk() {
        Step();
        Tap(screen->dialogBtnOk->GetTransform().Position());
    }

    // Leaves an error box the way a player does: OK hides the box and uncovers the touch screen,
    // and a tap on that starts the next try.
    void Retry() {
        PressOk();
        ASSERT_FALSE(screen->dialogRoot->IsActiveSelf());
        ASSERT_TRUE(screen->touchScreen->Owner().IsActiveInHierarchy());
        Tap({20, 20, 0});
    }

    // The size matters to the tests: UpdateDataBytes must equal it, and 600,000 of these 1,048,576
    // bytes make the 57% looked for in the drawing test.
    const std::string content = Noise(1 << 20);
    HttpPeer peer;
    Handle<GameUpdater> screen;
    RoutineHandle update;
};

using UpdateLanguageTest = EngineTest;

} // namespace

TEST_F(UpdateScreen, FollowsTheServerToItsBackupAndToAnotherFolder) {
    // The main address is dead, and the backup entry pairs it with the peer, so whatever arrives
    // must have come through the backup.
    Configure(HttpPeer::DeadUrl(),
              Format(R"(<a remote_ip="{0}" backup_ip="{1}"/>)", HttpPeer::DeadUrl(), peer.Url()));
    // The blanks around the folder name and its missing final slash are deliberate input: " /next
    // \n" has to become "/next/".
    peer.Serve("/188-tidewake/rn_configs/aReNewGlobal.txt", " /next \n");
    Publish("/next/");
    Open();
    ASSERT_EQ(Outcome(), "done");
    // The root keeps the main address even though the backup answered; only the folder changes.
    EXPECT_EQ(ResourcePaths::REMOTE_ROOT, HttpPeer::DeadUrl("/next/"));
    EXPECT_TRUE(ReadFile(m_data / "a.bin") == content);
    EXPECT_EQ(screen->UpdateDataBytes, 1 << 20);
    EXPECT_EQ(screen->update_progress_bar_total->LocalScale().x, 0.75f);
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(UpdateScreen, EachErrorWaitsForTheButtonAndThenATap) {
    Application::SetReachability(NetworkReachability::NotReachable);
    // Queued answers come before the served ones. One bad AppNo.txt is enough for a box, whereas
    // three failures in a row are used up by a single try at BuildNo.txt or a.bin.
    peer.Next("/res/AppNo.txt", {HttpPeer::Status(200, "<html>")});
    peer.Next("/res/BuildNo.txt", std::vector(3, HttpPeer::Status(503)));
    peer.Next("/res/a.bin", std::vector(3, HttpPeer::CutAfter(1000)));
    Open();
    ASSERT_EQ(Outcome(), screen->GetText("check_network"));

    Application::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // With the box still open, a tap beside the button must not start a try. Nor may OK alone,
    // which is why the request list is still empty ten steps later.
    Tap({20, 20, 0});
    PressOk();
    Step(10);
    EXPECT_TRUE(screen->touchScreen->Owner().IsActiveInHierarchy());
    EXPECT_THAT(peer.Requests(), IsEmpty());
    Tap({20, 20, 0});

    for (const char* box : {"check_network", "network_error", "network_error"}) {
        ASSERT_EQ(Outcome(), screen->GetText(box));
        Retry();
    }
    ASSERT_EQ(Outcome(), "done");
    EXPECT_TRUE(ReadFile(m_data / "a.bin") == content);
    ASSERT_EQ(peer.Requests("/res/a.bin").size(), 4u);
    // Each cut answer adds 1000 bytes, so the three leave 3000 and the try after the box continues
    // from there instead of from zero.
    EXPECT_EQ(peer.Requests("/res/a.bin").back().Header("Range"), "bytes=3000-");
}

// Retrying cannot pass a full disk or a folder that cannot be written, so the box says which stopped the
// update. The failures are made by the probe's writer, since mode bits do not stop root.
TEST_F(UpdateScreen, AFailedUpdateSaysWhetherTheDiskOrTheDataFolderStoppedIt) {
    struct Row {
        std::errc failure;
        const char* text;
    };
    const Row rows[] = {{std::errc::no_space_on_device, "no_space_error"},
                        {std::errc::read_only_file_system, "no_write_error"},
                        {std::errc::permission_denied, "no_write_error"},
                        {std::errc::operation_not_permitted, "no_write_error"},
                        {std::errc::connection_refused, "network_error"}};
    std::vector<std::string> written;
    // The writer is static and would outlive the test. Declared after written, this guard runs
    // before that vector is destroyed.
    const ScopeExit restore([] { DataFolderProbe::SetWriter({}); });
    Open();
    for (const Row& row : rows) {
        const std::error_code failure = make_error_code(row.failure);
        // Holds failure by reference, so a writer is good only for its own pass of the loop and is
        // replaced before the update steps again.
        DataFolderProbe::SetWriter([&](const std::filesystem::path& folder) {
            written.push_back(folder);
            return failure;
        });
        // Three failures use up one try, so every row gets its own box.
        peer.Next("/res/a.bin", std::vector(3, HttpPeer::Status(503)));
        m_log.Clear();
        ASSERT_EQ(Outcome(), screen->GetText(row.text)) << failure.message();
        EXPECT_THAT(m_log.Lines(LogLevel::Warning), Contains(StartsWith("UPDATE ERROR: ")))
            << failure.message();
        Retry();
    }
    EXPECT_THAT(written, Contains(std::filesystem::path(ResourcePaths::LOCAL_ROOT())));

    // An empty writer brings back the real probe. It succeeds here, so the box blames the network,
    // and no probe file may stay behind.
    DataFolderProbe::SetWriter({});
    peer.Next("/res/a.bin", std::vector(3, HttpPeer::Status(503)));
    ASSERT_EQ(Outcome(), screen->GetText("network_error"));
    EXPECT_FALSE(std::filesystem::exists(m_data / ".write-probe"));
    Retry();
    ASSERT_EQ(Outcome(), "done");

    // A document without the text of a full disk has that of any failure.
    m_data.Write("update_language.xml", "<all><en_us><network_error>Stopped.</network_error></en_us></all>");
    DataFolderProbe::SetWriter([](const auto&) { return make_error_code(std::errc::no_space_on_device); });
    // Build 3 with other bytes gives the finished data folder something to download again.
    for (const auto& [name, bytes] : Release(3, {{"a.bin", Noise(1000, 2)}}))
        peer.Serve("/res/" + name, bytes);
    peer.Next("/res/a.bin", std::vector(3, HttpPeer::Status(503)));
    DestroyImmediate(Handle<Object>(&screen->Owner()));
    Open();
    EXPECT_EQ(Outcome(), "Stopped.");
}

TEST_F(UpdateScreen, ANewerApplicationEndsTheUpdateAndTheButtonQuits) {
    peer.Serve("/res/AppNo.txt", "6");
    Open();
    ASSERT_EQ(Outcome(), screen->GetText("updateapp_tips"));
    PressOk();
    // Quitting only records a status here, so the test can go on and see that the routine has not
    // moved past the box.
    EXPECT_EQ(Application::QuitStatus(), 0);
    EXPECT_TRUE(update.IsRunning());
    EXPECT_THAT(peer.Requests("/res/BuildNo.txt"), IsEmpty());
}

TEST_F(UpdateScreen, NeedsNoServerWhenNoneIsConfiguredAndShowsProgress) {
    // The settings hold no element of this name, so the update has no server to ask.
    m_package.Write("Config/update_platform.txt", "unknown");
    Open();
    ASSERT_EQ(Outcome(), "done");
    EXPECT_THAT(peer.Requests(), IsEmpty());

    // The percentage is cut off, not rounded: 0.999 shows as 99%. The unknown state that follows
    // must leave this label as it is.
    screen->OnUpdateProgress("downloading", "", 0.999f, 0.5f, 7, 3, 0, 0);
    screen->OnUpdateProgress("unknown", "", 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(screen->label_update_progress->GetText(), "Downloading 99% [3/7]");
    EXPECT_NE(screen->tips_update->GetText(), "");

    // The first range ends at 0.1, so a bar near 0.75, midway between 0.5 and 1, shows that the
    // second call took over.
    screen->FakeProgress(0, 0.1f, 1);
    screen->FakeProgress(0.5f, 1, 1);
    Step(25);
    EXPECT_NEAR(screen->update_progress_bar_total->LocalScale().x, 0.75f, 0.02f);
}

TEST_F(UpdateScreen, DrawsItsBarAndItsErrorBox) {
    // The stall holds the download at 600,000 / 1,048,576 = 0.572, so the picture is taken of a
    // bar that stands still.
    peer.Next("/res/a.bin", {HttpPeer::StallAfter(600'000)});
    Open();
    ASSERT_TRUE(
        StepUntil([&] { return screen->label_update_progress->GetText() == "Downloading 57% [1/1]"; }));
    Step();
    const Image downloading = Picture();
    const Color gold{1, 0.847f, 0.561f};
    // The filled part must end between these two points.
    EXPECT_THAT(downloading.At(280, 132), IsColor(gold));
    EXPECT_THAT(downloading.At(310, 132), testing::Not(IsColor(gold)));

    screen->OnUpdateError("downloading", "cut off");
    Step();
    EXPECT_THAT(Picture().At(90, 350), IsColor({0.969f, 0.945f, 0.890f}));
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(UpdateLanguageTest, TakesTheFirstDocumentAndTagThatServe) {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    // The French text is split by a nested element and preceded by an XML comment; "fr" is
    // expected, so nested text is joined and the comment is skipped.
    m_package.Write(
        "Config/update_language.xml",
        "<a><en_us><k>en</k></en_us><fr_fr><!-- --><k>f<b>r</b></k></fr_fr><zh_tw><k>tw</k></zh_tw></a>");
    const auto text = [] {
        std::string code;
        return UpdateLanguage::GetText(UpdateLanguage::ParseLanguage(code), "k");
    };
    EXPECT_EQ(text(), "fr");
    EXPECT_EQ(ReadFile(m_data / "config.json"), R"({"CurrentLanguage":"FR","SetLanguage":"1"})");

    // Rows build on one another, because files written by earlier rows stay in the data folder. A
    // language without a tag, such as DE, falls back to English. A repeated key or an unclosed tag
    // leads back to the package's document, but a well-formed one without the key yields "missing
    // text".
    const std::tuple<const char*, const char*, const char*> changes[] = {
        {"config.json", R"({"CurrentLanguage": "DE"})", "en"},
        {"config.json", "{damaged", "fr"},
        {"update_language_select.txt", "zh_tw", "tw"},
        {"update_language.xml", "<zh_tw><k>new</k></zh_tw>", "new"},
        {"update_language.xml", "<zh_tw><k>1</k><k>2</k></zh_tw>", "fr"},
        {"update_language.xml", "<zh_tw>", "fr"},
        {"update_language.xml", "<zh_tw/>", "missing text"},
    };
    for (const auto& [file, bytes, expected] : changes) {
        m_data.Write(file, bytes);
        EXPECT_EQ(text(), expected) << bytes;
    }
}

TEST(CdnAnswer, CountsOnlyAsASuccessWithAnAbsoluteAddress) {
    std::string address = "old", root = "old";
    ApplyCdnAnswer(-1, "https://cdn.test/", address, root);
    ApplyCdnAnswer(0, "cdn.test/res", address, root);
    // Neither a nonzero code nor an address without a scheme may touch the two strings.
    EXPECT_EQ(address + root, "oldold");
    ApplyCdnAnswer(0, "https://cdn.test:8443/res/", address, root);
    // The address keeps scheme, host and port, while the root also keeps the path.
    EXPECT_EQ(address, "https://cdn.test:8443");
    EXPECT_EQ(root, "https://cdn.test:8443/res/");
}
