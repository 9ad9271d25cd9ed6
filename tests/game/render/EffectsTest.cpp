/*
 * Checks how SfxManager plays, parks, reuses and releases effects, and how the small effect
 * components behave. A stopped player is parked with its instance and handed out again for the
 * same path, which is why many tests compare players, ids and instances across plays. Parts listed
 * in a ParticleRemainer stay in the world for a while after a stop, and the player gets
 * replacements for them. Loading needs engine frames and playing needs manager ticks, so Ready
 * waits for the first and Tick advances both.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/strips/LineRenderer.h"
#include "engine/particles/strips/TrailRenderer.h"
#include "game/app/CGame.h"
#include "game/render/effects/LineSfxPlayer.h"
#include "game/render/effects/SfxManager.h"
#include "game/render/effects/components/AutoDestroy.h"
#include "game/render/effects/components/DelayDisable.h"
#include "game/render/effects/components/ParticleRemainer.h"
#include "game/render/effects/components/RopeBridgeRenderer.h"
#include "game/render/effects/components/SimpleRotate.h"
#include "game/render/effects/components/UVMove.h"
#include "support/engine/RenderTest.h"
#include "support/game/Bundles.h"

namespace Game {
namespace {

using namespace Testing;
using Player = SfxManager::Player;

const std::string kSplash = "Assets/Splash.prefab";
const std::string kSpray = R"({"type": "ParticleSystem", "emission": {"rateOverTime": 10},
                               "main": {"simulationSpace": "World"}})";

/// Mist is below Spray, and both linger.
std::string Splash(const std::string& lingering = R"("#Spray", "#Mist", "#Glow")") {
    // The particle systems are found in the order Spray, Mist, Drops, Glow, which the tests use as
    // indices. Drops is not listed as lingering although its parent is.
    return R"({"components": [
            {"type": "Animator"}, {"type": "LineRenderer"},
            {"type": "ParticleRemainer", "particles": [)" +
           lingering + R"(], "trails": ["#Streak"]}],
          "children": [
            {"name": "Spray", "components": [)" +
           kSpray + R"(], "children": [
                {"name": "Mist", "components": [)" +
           kSpray + R"(]},
                {"name": "Drops", "components": [)" +
           kSpray + R"(]}]},
            {"name": "Glow", "components": [{"type": "ParticleSystem", "emission": {"rateOverTime": 10}}]},
            {"name": "Streak", "components": [{"type": "TrailRenderer", "time": 2}]}]})";
}

class Effects : public EngineTest {
protected:
    Effects() { AddAsset(kSplash, Splash()); }
    // The manager is a shared instance, so its players and cache must not reach the next test.
    ~Effects() override { m_manager->Dispose(); }

    // The offset of (0, 0, 1) is where an effect without a parent appears.
    Player Play(const std::string& path = kSplash, float ttl = 0, Handle<Transform> parent = {},
                e_SfxLinkType link = e_SfxLinkType::None) {
        return m_manager->PlaySfx(path, ttl, "", "", parent, {}, {0, 0, 1}, {}, e_SfxRotationType::Local,
                                  link, "");
    }

    // Steps the engine without ticking the manager, so an effect's life time has not begun to run
    // when this returns.
    Player Ready(Player player) {
        EXPECT_TRUE(StepUntil([&] { return player->sfxObj != nullptr; }));
        return player;
    }

    // A tick of 0.125 is exact in binary, so sums such as 10 ticks = 1.25 carry no rounding error.
    void Tick(int frames = 1, float timeScale = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            m_manager->Tick(0.125f, timeScale);
        }
    }

    static Handle<Transform> Marker(Vector3 position, Vector3 angles = {}) {
        Transform& transform = SceneObject::Create("Marker")->GetTransform();
        transform.SetPosition(position);
        transform.SetEulerAngles(angles);
        return transform;
    }

    // A part left behind carries an AutoDestroy, so counting those counts the parts.
    static std::size_t Lingering() { return SceneObject::FindAllOfType<AutoDestroy>().size(); }

    std::shared_ptr<SfxManager> m_manager = SfxManager::Instance();
};

MATCHER_P3(IsAt, x, y, z, "") {
    return Vector3::Distance(arg, Vector3(x, y, z)) < 1e-3f;
}

TEST_F(Effects, ExpireAndComeBackWithTheirIdAndInstance) {
    std::vector<int> readied, stopped;
    const Player player = Play(kSplash, 1);
    player->OnResReady += [&](int id) { readied.push_back(id); };
    player->OnStop += [&](int id) { stopped.push_back(id); };
    const auto instance = Ready(player)->sfxObj;

    // Seven ticks make 0.875 of the 1 second. The five hidden ones do not end the effect, and the
    // first one after it is visible again does.
    Tick(7);
    player->SetVisible(false);
    Tick(5);
    EXPECT_EQ(m_manager->GetSfx(1), player);
    player->SetVisible(true);
    Tick();
    EXPECT_FALSE(m_manager->GetSfx(1));
    EXPECT_FALSE(instance->IsActiveSelf());

    // The same path brings back the parked player with its id and its instance.
    EXPECT_EQ(Play(), player);
    EXPECT_EQ(player->sfxObj, instance);
    EXPECT_TRUE(instance->IsActiveSelf());
    // No frame runs in between, so the instance must be there when Play returns.
    EXPECT_TRUE(Play()->sfxObj) << "the template is loaded";
    m_manager->StopSfx(1);
    // The second play and stop of this player add nothing: its handlers were dropped when it was
    // parked.
    EXPECT_EQ(readied, std::vector{1});
    EXPECT_EQ(stopped, std::vector{1});
}

TEST_F(Effects, RunAtTheirSpeedTimesTheGames) {
    const Player player = Ready(Play());
    player->SetSpeed(2);
    Tick(5);
    // The trail's time is divided by the speed: 2 / 2 = 1.
    EXPECT_EQ(player->trailRendererArray[0]->time, 1);
    EXPECT_EQ(player->animatorArray[0]->speed, 2);

    Tick(20, 0);
    // Five ticks at speed 2 give 5 * 0.125 * 2 = 1.25, and the 20 at time scale 0 add nothing. At
    // 10 particles a second that is 12.5, so 12 in each system. The trail's 2 seconds divided by a
    // speed of 0 become infinite.
    EXPECT_EQ(player->lifeTime, 1.25f);
    for (const auto& system : player->particleSystemArray)
        EXPECT_EQ(system->ParticleCount(), 12) << system->Name();
    EXPECT_TRUE(std::isinf(player->trailRendererArray[0]->time));
    EXPECT_EQ(player->animatorArray[0]->speed, 0);
}

TEST_F(Effects, FollowWhatIsLinked) {
    using enum e_SfxLinkType;
    for (const auto link : {None, PosRotate, PosOnly, RotOnly}) {
        const auto parent = Marker({});
        const Player player = Ready(Play(kSplash, 0, parent, link));
        parent->SetPosition({5, 0, 0});
        parent->SetEulerAngles({0, 90, 0});
        Tick();
        const bool moves = link == PosRotate || link == PosOnly, turns = link == PosRotate || link == RotOnly;
        // A turn of 90 degrees takes the offset (0, 0, 1) to (1, 0, 0), which with the parent at x
        // = 5 gives 6. This holds for PosOnly as well: the offset turns with the parent although
        // the effect itself does not.
        EXPECT_THAT(player->sfxTrans->Position(), moves ? IsAt(6, 0, 0) : IsAt(0, 0, 1));
        EXPECT_THAT(player->sfxTrans->Forward(), turns ? IsAt(1, 0, 0) : IsAt(0, 0, 1));
    }

    const Player player = Play(kSplash, 0, {}, PosRotate);
    // Attached in this way, the effect keeps its place and direction in the world, although the
    // new parent is elsewhere and turned.
    m_manager->AttachSfx(player->ID, Marker({3, 3, 3}, {0, 45, 0}), true, true);
    Tick();
    EXPECT_THAT(player->sfxTrans->Position(), IsAt(0, 0, 1));
    EXPECT_THAT(player->sfxTrans->Forward(), IsAt(0, 0, 1));
    // The target lies straight along negative x from (0, 0, 1), so the effect turns to face it.
    player->target = Marker({-4, 0, 1});
    Tick();
    EXPECT_THAT(player->sfxTrans->Forward(), IsAt(-1, 0, 0));
}

TEST_F(Effects, LinesReplaceAPlainPlayerAndOutliveTheirTarget) {
    const Player plain = Ready(Play());
    m_manager->StopSfx(plain->ID);
    const auto target = Marker({0, 9, 0});
    // A plain player cannot serve as a line, so a new one with the next id takes over the path and
    // the parked one loses its instance.
    const Player line =
        Ready(m_manager->PlayLineSfx(kSplash, 0, "", "", Marker({1, 0, 0}), target, {0, 0, 2}, "UI"));
    // The line has to keep the last known position of an end whose object is gone.
    DestroyImmediate(target->Owner());
    Tick();

    EXPECT_FALSE(plain->sfxObj);
    EXPECT_EQ(line->ID, 2);
    // The layer named "UI" is number 5 and reaches the nested children too.
    EXPECT_EQ(line->sfxTrans->Find("Spray/Mist")->Owner().Layer(), 5);
    // The start is the first marker plus the offset: (1, 0, 0) + (0, 0, 2).
    EXPECT_THAT(line->sfxObj->GetComponent<LineRenderer>()->positions,
                testing::ElementsAre(IsAt(1, 0, 2), IsAt(0, 9, 0)));
}

TEST_F(Effects, LeaveListedPartsBehindAndStepOnlyTheirStandIns) {
    CGame::CreateInstance();
    const Player player = Ready(Play());
    Tick(10);
    // A copy, because stopping the effect replaces the parts that leave in the player's own array.
    const auto before = player->particleSystemArray;
    const auto &spray = before[0], &mist = before[1], &drops = before[2], &glow = before[3];
    m_manager->StopSfx(player->ID);

    // Spray, Mist and Streak. Glow is listed too, but it does not simulate in World space and
    // stays with the player.
    EXPECT_EQ(Lingering(), 3u);
    EXPECT_FALSE(spray->GetTransform().Parent());
    // Drops is below Spray but not listed, so its particles are cleared.
    EXPECT_EQ(drops->ParticleCount(), 0);
    EXPECT_EQ(player->particleSystemArray[3], glow);
    // The array must match what is really below the instance, or later ticks would drive parts
    // that have left.
    EXPECT_EQ(player->particleSystemArray, player->sfxObj->GetComponentsInChildren<ParticleSystem>());
    EXPECT_EQ(player->particleSystemArray[0]->Name(), "Spray");

    CGame::Instance()->paused = true;
    Play();
    // The new play ticks while the parts left behind stand still. Fifty frames are more than the
    // 27 that end them below, so the pause holds their countdown as well.
    Tick(50);
    EXPECT_EQ(spray->ParticleCount(), 12);
    EXPECT_EQ(mist->ParticleCount(), 12);
    EXPECT_EQ(drops->ParticleCount(), 0);

    CGame::Instance()->paused = false;
    Step(27);
    EXPECT_EQ(Lingering(), 0u);

    m_manager->StopAllSfx();
    // These parts go with the next step instead of lingering for their usual time.
    EXPECT_EQ(Lingering(), 3u);
    Step();
    EXPECT_EQ(Lingering(), 0u);
}

TEST_F(Effects, LeaveTheSameWayWhateverTheOrderOfTheirList) {
    // Lists the child Mist before its parent Spray. Detaching in list order would separate the
    // two.
    AddAsset("Assets/Reversed.prefab", Splash(R"("#Glow", "#Mist", "#Spray")"));
    for (const std::string& path : {kSplash, std::string("Assets/Reversed.prefab")}) {
        const Player player = Ready(Play(path));
        Tick(4);
        const auto before = player->particleSystemArray;
        m_manager->StopSfx(player->ID);

        EXPECT_EQ(Lingering(), 3u) << path;
        EXPECT_FALSE(before[0]->GetTransform().Parent()) << path;
        EXPECT_EQ(before[1]->GetTransform().Parent(), before[0]->GetTransform()) << "Mist leaves with Spray";
        EXPECT_EQ(player->particleSystemArray, player->sfxObj->GetComponentsInChildren<ParticleSystem>());
        // The list now names the replacements, so the next stop can leave parts behind again.
        EXPECT_EQ(player->remainer->particles.size(), 3u);
        for (const auto& part : player->remainer->particles)
            EXPECT_TRUE(part->GetTransform().IsChildOf(*player->sfxTrans)) << path;
        Step(30);
        EXPECT_EQ(Lingering(), 0u);
    }
}

TEST_F(Effects, KeepTheirTemplateLoadedWhileAPartLingers) {
    m_manager->StopSfx(Ready(Play())->ID);
    // The lease is a temporary and ends with this statement, so the handle just observes the
    // template and does not keep it loaded.
    const auto source = AssetLease::Take<Template>(kSplash, false).Get<Template>();
    m_manager->ReleaseAllCache();
    Step(2);
    // The cache has let go, but the parts still in the world hold the template until they are
    // destroyed.
    EXPECT_TRUE(source);
    Step(30);
    EXPECT_FALSE(source);
}

TEST_F(Effects, SurviveTheLingeringOfTheirRoot) {
    // The listed part is the root itself, so the stop takes away the very object that the player
    // holds.
    AddAsset("Assets/Puff.prefab", R"({"name": "Puff", "components": [)" + kSpray +
                                       R"(, {"type": "ParticleRemainer", "particles": ["#Puff"]}]})");
    const Player player = Ready(Play("Assets/Puff.prefab"));
    for (int round = 0; round < 2; ++round) {
        Tick(2);
        m_manager->StopSfx(player->ID);
        EXPECT_EQ(Lingering(), 1u);
        Step(30);
        EXPECT_EQ(Lingering(), 0u);
        Play("Assets/Puff.prefab");
        // The player is ready right after Play, with no frame in between, so it did not have to
        // wait for a load.
        EXPECT_EQ(player->m_loadState, SfxPlayer::LoadState::Loaded);
    }
}

TEST_F(Effects, StopCallbacksMayStopAndPlay) {
    const Player first = Ready(Play(kSplash, 0.1f)), second = Play(kSplash, 0.1f);
    // Both effects expire in one tick. The callback parks the second, stops the first again, which
    // must do nothing, and plays. The first is not parked yet, so that play gets the second, now
    // without a time limit, and the running tick must not end it for its old one.
    first->OnStop += [&](int id) {
        m_manager->StopSfx(second->ID);
        m_manager->StopSfx(id);
        Play();
    };
    Tick();
    EXPECT_FALSE(m_manager->GetSfx(first->ID));
    EXPECT_EQ(m_manager->GetSfx(second->ID), second) << "its new play has not expired";

    // Stopping everything runs this callback, whose play takes the parked first player and must
    // survive the rest of StopAllSfx. The second is then the one parked player left, so the play
    // after it needs the new id 3.
    second->OnStop += [&](int) { Play(); };
    m_manager->StopAllSfx();
    EXPECT_EQ(m_manager->GetSfx(first->ID), first);
    EXPECT_EQ(Play(), second);
    EXPECT_EQ(Play()->ID, 3) << "nobody was parked twice";
}

TEST_F(Effects, ShowNothingOfALoadThatNobodyWaitsFor) {
    const Player released = Play(), parked = Play();
    // Both loads are still under way: one player gives its load up, the other is parked and still
    // receives its instance, but inactive.
    released->ReleaseRes();
    m_manager->StopSfx(parked->ID);
    Ready(parked);
    EXPECT_FALSE(released->sfxObj);
    EXPECT_FALSE(parked->sfxObj->IsActiveSelf());
    EXPECT_EQ(Lingering(), 0u);

    m_manager->ReleaseAllCache();
    // The load that was given up must not keep its bundle open.
    EXPECT_THAT(OpenBundles(), testing::IsEmpty());
}

TEST_F(Effects, ReloadAfterLosingTheirInstanceOrFailingToLoad) {
    const Player player = Ready(Play());
    // The object is destroyed behind the manager's back. The next tick parks the player, and the
    // next play loads again.
    DestroyImmediate(player->sfxObj);
    Tick();
    EXPECT_FALSE(m_manager->GetSfx(player->ID));
    EXPECT_EQ(Ready(Play()), player);

    const Player late = Play("Assets/Late.prefab", 0.1f);
    // The asset does not exist yet. Three ticks are 0.375 seconds, well over the limit of 0.1, but
    // the time of an effect without an instance does not run.
    Tick(3);
    EXPECT_EQ(m_manager->GetSfx(late->ID), late);
    m_manager->StopSfx(late->ID);
    AddAsset("Assets/Late.prefab", "{}");
    // A failed load is not remembered, so the same player succeeds once the asset is there.
    EXPECT_EQ(Ready(Play("Assets/Late.prefab")), late);

    AddAsset("Assets/Damaged.prefab", "{");
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Without this, the message of the first attempt would satisfy the second.
        m_log.Clear();
        const Player damaged = Play("Assets/Damaged.prefab");
        EXPECT_TRUE(StepUntil([&] { return m_log.Contains("Load Sfx Failed:Assets/Damaged.prefab -> "); }));
        m_manager->StopSfx(damaged->ID);
    }
}

TEST_F(Effects, KeepParkedPlayersOfFiftyPaths) {
    const Player warm = Ready(Play());
    AddAsset("Assets/Cold.prefab", "{}");
    const Player cold = Ready(Play("Assets/Cold.prefab"));
    m_manager->StopAllSfx();
    // Playing the first path again makes Cold the one used longest ago.
    m_manager->StopSfx(Play()->ID);
    // Together with the two above these make 50 paths. They count although they are not stopped.
    for (int path = 0; path < 48; ++path)
        Play(std::to_string(path));
    EXPECT_TRUE(cold->sfxObj);
    // The 51st path pushes out the one used longest ago.
    Play("one more");
    EXPECT_FALSE(cold->sfxObj);
    EXPECT_TRUE(warm->sfxObj);
}

TEST_F(Effects, RopesHangBetweenTheirEndsWhateverTheirPointCount) {
    // The number of points is held between 2 and 1024.
    for (const auto& [asked, laid] : {std::pair(30, 30), {0, 2}, {-5, 2}, {1 << 30, 1024}}) {
        const auto object = SceneObject::Create("Rope");
        const auto line = object->AddComponent<LineRenderer>();
        const auto rope = object->AddComponent<RopeBridgeRenderer>();
        rope->segmentLength = asked;
        rope->startPoint = Marker({1, 2, 3});
        rope->UpdateRopeLength(15);
        // The length is shared out over the points: 15 / 30 = 0.5.
        EXPECT_FLOAT_EQ(rope->ropeSegLen, 15.0f / laid);
        // The rope has to bear a frame without an end point.
        Step();
        rope->SetEndPoint(Marker({11, 2, 3}));
        Step();
        // The points were laid at the start, so a later change of the number has no effect.
        rope->segmentLength = 5000;
        Step(laid == 30 ? 500 : 2);

        ASSERT_EQ(line->PositionCount(), laid);
        EXPECT_THAT(line->positions.front(), IsAt(1, 2, 3));
        if (laid == 30) {
            EXPECT_NEAR(line->positions.back().x, 11, 0.2f);
            // A rope of 15 across a gap of 10 sags about 5 below its ends at height 2, which puts
            // the middle near -3.
            EXPECT_NEAR(line->positions[15].y, -3, 1.5f);
        }
    }
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Effects, SmallComponentsScrollTurnAndSwitchOff) {
    const auto object = CreatePrimitive(Primitive::Quad);
    const auto renderer = object->GetComponent<Renderer>();
    // Own material, so that the offset is set for this renderer alone.
    renderer->OwnMaterial()->SetTextureOffset({0.25f, 0});
    object->AddComponent<UVMove>()->uvSpeed = {0.5f, -0.125f};
    const auto rotate = object->AddComponent<SimpleRotate>();
    rotate->speed = 40;
    rotate->axis = Vector3::Up();
    object->AddComponent<DelayDisable>()->time = 2;

    Step(12, 0.25);
    EXPECT_FALSE(object->IsActiveSelf());
    // Eight frames of 0.25 scroll by (1, -0.25) before the object switches off. From (0.25, 0)
    // that is (1.25, -0.25), which wraps to (0.25, 0.75).
    EXPECT_EQ(renderer->SharedMaterial()->TextureOffset(), Vector2(0.25f, 0.75f));
    // The turn shows seven frames: 7 * 0.25 * 40 = 70.
    EXPECT_NEAR(object->GetTransform().EulerAngles().y, 70, 0.01f);
    object->SetActive(true);
    Step(7, 0.25);
    // The delay starts anew when the object is switched on, and 1.75 seconds are less than 2.
    EXPECT_TRUE(object->IsActiveSelf());
}

} // namespace
} // namespace Game
