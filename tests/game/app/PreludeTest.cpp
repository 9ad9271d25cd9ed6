/*
 * Covers the screens that come before the game: the consent dialog, the tour that presses through
 * it and the opening video. The consent panel and the video both lead to Scenes/Next, whose single
 * object tells the tests that it has loaded. Objects are built by hand, and their fields are
 * filled before the first step runs them. The consent depends on three things: the configuration
 * served by the HTTP peer, a marker file in the data folder and a version number in the
 * preferences. Where a test runs several rounds, it destroys what the last one left.
 */
#include "game/app/OpenVideo.h"
#include "game/app/PanelAgreePrivacy.h"
#include "game/app/PreludeTour.h"

#include "base/io/Files.h"
#include "engine/assets/TextAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/host/Preferences.h"
#include "game/media/video/VireoVideo3DRenderer.h"
#include "support/HttpPeer.h"
#include "support/engine/EngineTest.h"
#include "support/game/Videos.h"

namespace Game {
namespace {

using Testing::HttpPeer;

class Prelude : public Testing::EngineTest {
protected:
    Prelude() { m_package.Write("Scenes/Next.plinth", R"({"objects": [{"name": "NextScene"}]})"); }

    bool NextSceneLoaded() const { return static_cast<bool>(SceneObject::Find("NextScene")); }

    template <class T>
    Handle<T> Add(const char* name, const Handle<Transform>& parent) {
        return SceneObject::Create(name, parent)->AddComponent<T>();
    }

    // Builds by hand the object tree and the references that the panel works with. Without an
    // argument the backup address is empty, so the peer's main address is the one source of terms.
    Handle<PanelAgreePrivacy> AddPanel(std::string backup = "") {
        const auto canvas = SceneObject::Create("Canvas")->AddComponent<UI::Canvas>();
        const auto panel = canvas->Owner().AddComponent<PanelAgreePrivacy>();
        panel->REMOTE_AgreePrivacy = m_peer.Url("/privacy/privacyconfig.txt");
        panel->REMOTE_AgreePrivacyBackup = std::move(backup);
        panel->nextScene = "Scenes/Next";
        panel->panel_net = SceneObject::Create("Net", canvas->GetTransform());
        panel->net_tips = Add<UI::Text>("NetTips", panel->panel_net->GetTransform());
        panel->btn_netOk = Add<UI::Button>("NetOk", panel->panel_net->GetTransform());
        panel->net_btnOkText = Add<UI::Text>("NetOkText", panel->btn_netOk->GetTransform());
        panel->panel_AgreePrivacy = SceneObject::Create("Privacy", canvas->GetTransform());
        const Handle<Transform> dialog = panel->panel_AgreePrivacy->GetTransform();
        panel->privacy_title = Add<UI::Text>("Title", dialog);
        panel->AgreePrivacy_tips = Add<UI::Text>("Terms", dialog);
        panel->btn_AgreePrivacy_Yes = Add<UI::Button>("Yes", dialog);
        panel->privacy_btnYesText = Add<UI::Text>("YesText", panel->btn_AgreePrivacy_Yes->GetTransform());
        panel->btn_AgreePrivacy_No = Add<UI::Button>("No", dialog);
        panel->privacy_btnNoText = Add<UI::Text>("NoText", panel->btn_AgreePrivacy_No->GetTransform());
        // Both dialogs start hidden, so one found active later was opened by the panel.
        panel->panel_net->SetActive(false);
        panel->panel_AgreePrivacy->SetActive(false);
        return panel;
    }

    std::filesystem::path Marker() const { return m_data / "is_AgreePrivacy.txt"; }

    /// Runs until the consent dialog or the next scene shows; true for the dialog.
    bool AsksForConsent(const Handle<PanelAgreePrivacy>& panel) {
        // The next scene is looked for first, so the panel is not touched once that has loaded. If
        // neither appears, the expectation fails and the result is still true.
        EXPECT_TRUE(
            StepUntil([&] { return NextSceneLoaded() || panel->panel_AgreePrivacy->IsActiveSelf(); }));
        return !NextSceneLoaded();
    }

    HttpPeer m_peer;
};

TEST(PanelAgreePrivacyConfig, ReadsTheVersionAndTheTermsBetweenTheFirstTwoEqualSigns) {
    struct Case {
        std::string_view text;
        std::optional<int> version;
        std::string terms;
    };
    // The names before the signs do not matter, as "v=4" shows. In the first row the version is
    // the 3 after the first sign, and the terms run from the second sign to the third, so
    // "=always" is cut off. A version that is no number leaves the terms readable, and absent
    // terms become "NONE".
    for (const Case& row : std::initializer_list<Case>{
             {"version=3\r\ncontent=Be kind=always\r\nmore=x", 3, "Be kind"},
             {"v=4\ncontent=NONE", 4, "NONE"},
             {"version=three\r\ncontent=Terms", std::nullopt, "Terms"},
             {"version=7", 7, "NONE"},
             {"no sign here", std::nullopt, "NONE"},
             {"", std::nullopt, "NONE"},
         }) {
        const PanelAgreePrivacy::Config config = PanelAgreePrivacy::ParseConfig(row.text);
        EXPECT_EQ(config.version, row.version) << row.text;
        EXPECT_EQ(config.terms, row.terms) << row.text;
    }
    const std::string suffix = PanelAgreePrivacy::GenerateRandomURLParam(12);
    // The whole string has to match: a question mark and exactly 12 characters, so 13 in all.
    EXPECT_THAT(suffix, testing::MatchesRegex("\\?[A-Z0-9]{12}"));
}

TEST_F(Prelude, AsksOnlyWhenTheTermsAreNewerThanTheAcceptedOnes) {
    struct Case {
        bool marker;
        int stored;
        int remote;
        bool asks;
    };
    // Each row gives the marker, the stored version, the served version and whether the dialog
    // appears. Equal versions pass, and 4 against a stored 3 asks. Without the marker even a
    // served 1 against a stored 5 asks, and accepting then stores the 1.
    for (const Case& row : {Case{true, 3, 3, false}, Case{true, 3, 4, true}, Case{false, 5, 1, true}}) {
        SCOPED_TRACE(testing::Message() << row.marker << " " << row.stored << " " << row.remote);
        // Every row ends with the marker in place, so without this removal the third row would not
        // start without one.
        std::filesystem::remove(Marker());
        if (row.marker)
            WriteFile(Marker(), "");
        Preferences::SetInt("APP_AgreePrivacyVersion", row.stored);
        m_peer.Serve("/privacy/privacyconfig.txt",
                     "version=" + std::to_string(row.remote) + "\r\ncontent=Fish");
        const auto panel = AddPanel();
        ASSERT_EQ(AsksForConsent(panel), row.asks);
        if (row.asks) {
            EXPECT_EQ(panel->AgreePrivacy_tips->GetText(), "Fish");
            panel->btn_AgreePrivacy_Yes->Press();
            Step(2);
            EXPECT_TRUE(NextSceneLoaded());
        }
        EXPECT_TRUE(std::filesystem::exists(Marker()));
        EXPECT_EQ(Preferences::GetInt("APP_AgreePrivacyVersion"), row.asks ? row.remote : row.stored);
        // A scene object left from this row would make NextSceneLoaded true at once in the next;
        // the step lets the destruction take effect.
        Destroy(SceneObject::Find("NextScene"));
        Step();
    }
}

TEST_F(Prelude, AsksAgainForAConfigurationWithoutAVersionAndKeepsTheStoredOne) {
    WriteFile(Marker(), "");
    Preferences::SetInt("APP_AgreePrivacyVersion", 9);
    // This text has no equal sign, so it parses to no version and the terms "NONE". The panel then
    // shows its own privacy text, and accepting leaves the stored 9 alone.
    m_peer.Serve("/privacy/privacyconfig.txt", "nothing useful");
    const auto panel = AddPanel();
    ASSERT_TRUE(AsksForConsent(panel));
    EXPECT_EQ(panel->AgreePrivacy_tips->GetText(), panel->GetText("privacy_content"));
    panel->btn_AgreePrivacy_Yes->Press();
    EXPECT_EQ(Preferences::GetInt("APP_AgreePrivacyVersion"), 9);
}

TEST_F(Prelude, FallsBackOnTheBackupAndShowsTheNetworkDialogWhenBothFail) {
    m_peer.Serve("/backup.txt", "version=2\r\ncontent=Backup terms");
    // Three failures are queued because the main address is tried three times before the backup is
    // asked once.
    m_peer.Next("/privacy/privacyconfig.txt",
                {HttpPeer::Status(503), HttpPeer::Status(503), HttpPeer::Status(503)});
    const auto panel = AddPanel(m_peer.Url("/backup.txt"));
    ASSERT_TRUE(AsksForConsent(panel));
    EXPECT_EQ(panel->AgreePrivacy_tips->GetText(), "Backup terms");
    EXPECT_EQ(m_peer.Requests("/privacy/privacyconfig.txt").size(), 3u);
    EXPECT_EQ(m_peer.Requests("/backup.txt").size(), 1u);
    // The backup is asked for without any query added to its address.
    EXPECT_TRUE(m_peer.Requests("/backup.txt")[0].query.empty());
    // The first panel goes away before the second is made, so its dialog and requests cannot mix
    // with those counted below.
    Destroy(panel->Owner());
    Step();

    m_peer.ForgetRequests();
    const auto failing = AddPanel(m_peer.Url("/missing.txt"));
    // From here every path fails, also the backup served above. It is set before the new panel's
    // first step, so none of its requests can succeed.
    m_peer.Always(HttpPeer::Status(500));
    ASSERT_TRUE(StepUntil([&] { return failing->panel_net->IsActiveSelf(); }));
    // Six requests fit three tries at each of the two addresses. The four made by the first panel
    // were forgotten above.
    EXPECT_EQ(m_peer.Requests().size(), 6u);
    EXPECT_TRUE(m_log.Contains("remoteAgreePrivacy is Null,pls Retry"));
    EXPECT_FALSE(failing->panel_AgreePrivacy->IsActiveSelf());
    // Nobody could confirm the dialog of a headless run, which therefore ends, saying why.
    EXPECT_EQ(Application::QuitStatus(), EXIT_FAILURE);
    EXPECT_TRUE(m_log.Contains("The consent needs the player: "));
    // The general failure is lifted first; otherwise the terms served next would not reach the
    // panel.
    m_peer.Always({});
    m_peer.Serve("/privacy/privacyconfig.txt", "version=2\r\ncontent=Back again");
    failing->btn_netOk->Press();
    EXPECT_TRUE(AsksForConsent(failing)) << "confirming the dialog fetches again";
}

TEST_F(Prelude, DecliningQuits) {
    m_peer.Serve("/privacy/privacyconfig.txt", "version=1\r\ncontent=NONE");
    const auto panel = AddPanel();
    ASSERT_TRUE(AsksForConsent(panel));
    panel->btn_AgreePrivacy_No->Press();
    EXPECT_EQ(Application::QuitStatus(), 0);
    // No marker is left, and as the table of versions above shows, a missing marker brings the
    // question up again.
    EXPECT_FALSE(std::filesystem::exists(Marker()));
}

TEST_F(Prelude, TheTourTakesAPictureAndPressesOnlyWhenTheLauncherAsksForIt) {
    // The round without a tour must come first, because launch.json stays in the data folder once
    // it is written.
    for (const bool touring : {false, true}) {
        if (touring)
            WriteFile(m_data / "launch.json", R"({"autoplay": "Tour"})");
        const auto object = SceneObject::Create("Screen");
        const auto tour = object->AddComponent<PreludeTour>();
        tour->shown = SceneObject::Create("Dialog", object->GetTransform());
        tour->shown->SetActive(false);
        tour->picture = "screen.png";
        tour->seconds = 0.5f;
        tour->press = object->AddComponent<UI::Button>();
        int pressed = 0;
        tour->press->onClick += [&] { ++pressed; };
        // The tour already runs for thirty steps while its dialog is hidden, and it must hold back
        // its press until the dialog is active.
        Step(30);
        EXPECT_EQ(pressed, 0) << "the dialog is not shown yet";
        tour->shown->SetActive(true);
        Step(2);
        EXPECT_EQ(pressed, touring ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(m_data / "screen.png"), touring);
        Destroy(object);
        Step();
    }
}

class Opening : public Prelude {
protected:
    Handle<OpenVideo> AddOpening(std::string video) {
        const auto object = SceneObject::Create("Opening");
        const auto opening = object->AddComponent<OpenVideo>();
        opening->player = object->AddComponent<VireoVideo3DRenderer>();
        // An empty name for the video leaves the player without a file, which is how a test gets
        // an opening that cannot start.
        if (!video.empty())
            opening->player->bytesFile = Asset::Create<TextAsset>(std::move(video));
        opening->skipButton = SceneObject::Create("Skip")->AddComponent<UI::Button>();
        opening->nextScene = "Scenes/Next";
        return opening;
    }
};

TEST_F(Opening, GoesOnAtTheEndOfTheVideoOnceWithoutLooping) {
    const auto opening = AddOpening(Testing::MakeVideo({}));
    std::int64_t last = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The opening is gone once the next scene replaces it, so the index is read while the
            // handle holds and the last value is kept.
            if (opening)
                last = opening->player->PlayFrameIndex();
            return NextSceneLoaded();
        },
        0.04));
    // Had the video begun again, the index would have dropped back to a small number before the
    // scene changed.
    EXPECT_EQ(last, 12);
    EXPECT_TRUE(m_log.Contains("the opening video has ended"));
}

TEST_F(Opening, PausesTheVideoAtTheSkipButton) {
    const auto opening = AddOpening(Testing::MakeVideo({.frames = 200}));
    // The next scene does not exist, so the opening stays in place after the button is pressed and
    // its player can still be asked whether it is paused. The log shows that the change of scene
    // was tried.
    opening->nextScene = "Scenes/Missing";
    Step(3);
    // Playing is required first, so that the pause found afterwards is the button's doing.
    ASSERT_TRUE(opening->player->IsPlaying());
    opening->skipButton->Press();
    EXPECT_TRUE(opening->player->IsPause());
    EXPECT_TRUE(m_log.Contains("Scenes/Missing"));
}

TEST_F(Opening, GoesOnWhenTheVideoCannotStartOrTakesTooLong) {
    AddOpening("");
    ASSERT_TRUE(StepUntil([&] { return NextSceneLoaded(); }));
    EXPECT_TRUE(m_log.Contains("the opening video did not start"));
    // The second half waits for a scene object of the same name, so the first one has to go.
    Destroy(SceneObject::Find("NextScene"));
    Step();

    const auto slow = AddOpening(Testing::MakeVideo({.frames = 200}));
    // The limit is reached long before the 200 frames are over, which the last index seen, below
    // 50, confirms.
    slow->timeOut = 1;
    std::int64_t last = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (slow)
                last = slow->player->PlayFrameIndex();
            return NextSceneLoaded();
        },
        0.1));
    EXPECT_LT(last, 50);
    EXPECT_TRUE(m_log.Contains("did not end in time"));
}

} // namespace
} // namespace Game
