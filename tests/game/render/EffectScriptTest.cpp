/*
 * Runs the effect system from Lua, with scripts that act on it at awkward moments. The first test
 * performs random actions for 1500 frames, including from inside stop, ready, enable and disable
 * callbacks, and then compares objects, assets and bundles with the counts taken beforehand.
 * Meddler is the way in from the effects' own objects: its enable and disable hooks call a
 * function that the test sets. The second test checks particle settings changed through the
 * bindings.
 */
#include "engine/assets/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/effects/SfxManager.h"
#include "support/game/BindingTest.h"
#include "support/game/Bundles.h"

namespace Game {
namespace {

using namespace Testing;

/// Stands for a script on an effect's own objects.
class Meddler final : public Behaviour {
public:
    // Has to be set before an object with this component is enabled, since calling an empty
    // std::function throws.
    static inline std::function<void()> meddle;

private:
    void OnEnable() override { meddle(); }
    void OnDisable() override { meddle(); }
};

// Lets the prefab texts below name the type.
const RegisterType<Meddler, Behaviour> registered("Meddler");

// Act picks a player and an action. Callbacks call it again, so depth stops the nesting at three,
// and pcall keeps the first problem in failure while the run goes on. Players sit in at most 12
// slots, and a new one may replace another that is still playing. With no player yet, pick returns
// nil and play is run instead. Finish clears players first, which turns Act into a no-op while the
// last callbacks fire during the teardown.
constexpr std::string_view kChaos = R"lua(
    local Util, Object, random = Corvid.Lua.Util, Engine.Object, math.random
    math.randomseed(7)
    local paths = { "Assets/Nested.prefab", "Assets/Root.prefab", "Assets/Damaged.prefab", "Assets/Unknown.prefab" }
    local players, anchors, depth = {}, {}, 0
    readied, stopped = 0, 0

    local function pick(list) return list[random(math.max(#list, 1))] end
    local function anchor()
        local object = pick(anchors)
        return Object.IsAlive(object) and object.transform or nil
    end
    local function keep(player)
        players[random(math.min(#players + 1, 12))] = player
        player.OnStop = player.OnStop + function(id) stopped = stopped + 1; Act(); Util.StopSfx(id) end
        player.OnResReady = player.OnResReady + function() readied = readied + 1; Act() end
        return player
    end
    local function destroy(object)
        if Object.IsAlive(object) then pick({ Object.Destroy, Object.DestroyImmediate })(object) end
    end
    local function play()
        local zero = Engine.Vector3.New(0, 0, 0)
        keep(Util.PlaySfx(pick(paths), random() * 0.2, "", "", anchor(), anchor(), zero, zero, random(0, 1), random(0, 3), ""))
    end

    local actions = {
        play, play, play,
        function() keep(Util.PlayLineSfx(pick(paths), 0.1, "", "", anchor(), anchor(), Engine.Vector3.New(0, 1, 0), "UI")) end,
        function() Framework.Sfx.SfxPlayer.New(0, pick(paths)):LoadRes() end,
        function(player) Util.StopSfx(player.ID) end,
        function(player) Util.AttachSfx(player.ID, anchor(), true, true) end,
        function(player) player:ReleaseRes() end,
        function(player) player:LoadRes() end,
        function(player) player.enabled = random(2) == 1 end,
        function(player) player.visible = random(2) == 1; player.speed = random(0, 3) end,
        function(player) destroy(player.sfxObj) end,
        function(player) destroy(pick(player.particleSystemArray)) end,
        function() local slot = random(math.min(#anchors + 1, 3)); destroy(anchors[slot]); anchors[slot] = Engine.SceneObject.New("Anchor") end,
        function() Util.ReleaseCache(pick(paths)) end,
        function() if random(4) == 1 then pick({ Util.StopAllSfx, Util.ReleaseAllCache, collectgarbage })() end end,
    }

    function Act()
        if depth >= 3 or not players then return end
        depth = depth + 1
        local player = pick(players)
        local succeeded, problem = pcall(player and pick(actions) or play, player)
        depth = depth - 1
        failure = failure or not succeeded and problem
    end

    function Finish()
        local held = players
        players = nil
        Util.StopAllSfx()
        Util.ReleaseAllCache()
        for _, player in ipairs(held) do player:ReleaseRes() end
        for _, object in ipairs(anchors) do destroy(object) end
    end
)lua";

using EffectScripts = BindingTest;

TEST_F(EffectScripts, RandomUseLeavesNothingBehind) {
    const std::string spray = R"({"type": "Meddler"}, {"type": "TrailRenderer"},
        {"type": "ParticleSystem", "emission": {"rateOverTime": 50}, "main": {"simulationSpace": "World"}})";
    // B lies below A and both are listed, so a part that lingers contains another one.
    AddAsset("Assets/Nested.prefab", R"({"components": [{"type": "Meddler"}, {"type": "LineRenderer"},
        {"type": "ParticleRemainer", "remainTime": 0.1, "particles": ["#A", "#B"], "trails": ["#B"]}],
        "children": [{"name": "A", "components": [)" +
                                         spray + R"(], "children": [{"name": "B", "components": [)" + spray +
                                         "]}]}]}");
    AddAsset("Assets/Root.prefab", R"({"name": "Root", "components": [)" + spray +
                                       R"(, {"type": "ParticleRemainer", "particles": ["#Root"]}]})");
    // This text is not valid JSON, and Assets/Unknown.prefab is not added at all, so loads that
    // fail are part of the mix.
    AddAsset("Assets/Damaged.prefab", "{");
    // Drawing from Lua's generator keeps these calls on the same seeded sequence as the script.
    Meddler::meddle = [&] { Run("if math.random(4) == 1 then Act() end"); };

    const auto manager = SfxManager::Instance();
    // The root objects of three scenes, the live assets and the open bundles. A leak of any of
    // them makes the tuples differ.
    const auto counts = [] {
        return std::tuple(Scenes::Kept().RootObjects().size(), Scenes::Active()->RootObjects().size(),
                          Scenes::Workshop().RootObjects().size(), Asset::LiveCount(), OpenBundles().size());
    };
    // The built-in material is made on first use, and stays.
    Run(R"(local object = Engine.SceneObject.New("Line")
           object:AddComponent(Engine.LineRenderer)
           Engine.Object.Destroy(object))");
    // Lets the destroyed object go before the baseline is counted.
    Step(2);
    const auto before = counts();

    Run(kChaos);
    for (int frame = 0; frame < 1500; ++frame) {
        Run("Act() Act()");
        // The comparison becomes the time scale: 45 frames at 1, then 5 at 0.
        manager->Tick(0.02f, frame % 50 < 45);
        Step();
        // Leaves the loads time to land, however busy the machine is.
        if (frame % 50 == 0) {
            // Made without the manager, and released with the pointer at the end of the block.
            // Frames 0 and 100 load the nested prefab, frames 50 and 150 the root one.
            const auto player =
                std::make_shared<SfxPlayer>(0, frame % 100 ? "Assets/Root.prefab" : "Assets/Nested.prefab");
            player->LoadRes();
            ASSERT_TRUE(StepUntil([&] { return player->m_loadState != SfxPlayer::LoadState::Loading; }));
        }
    }
    // The two minimums keep the test from passing when hardly any effect was loaded or stopped.
    Run("assert(not failure, failure) assert(readied > 20 and stopped > 200, readied .. ' ' .. stopped)");
    // Lua frees an object with a finalizer in the collection after the one that ran the finalizer,
    // hence two.
    Run("Finish() collectgarbage() collectgarbage()");
    // Destroyed objects and loads under way may need some frames before the counts are back.
    EXPECT_TRUE(StepUntil([&] { return counts() == before; })) << testing::PrintToString(counts());
    manager->Dispose();
}

TEST_F(EffectScripts, TuneParticlesInPlace) {
    // The layer leaves a renderer alone until its object also has a particle system. The emission
    // table writes through to the system: 10 particles a second over 1.05 seconds make 10.5, so
    // 10, and the extra 0.05 keeps the count off the edge. It is a global so that it outlives the
    // object.
    Run(R"(
        local Util, object = Corvid.Lua.Util, Engine.SceneObject.New("Sparks")
        local renderer = object:AddComponent(Engine.ParticleSystemRenderer)
        Util.SetParticleLayer(object.transform, 3)
        assert(renderer.sortingOrder == 0)
        local system = object:AddComponent(Engine.ParticleSystem)
        Util.SetParticleLayer(object.transform, 3)
        assert(renderer.sortingOrder == 3)

        emission = system.emission
        emission.enabled = true
        emission.rateOverTime = Engine.MinMaxCurve.New(10)
        system:Restart(1.05)
        assert(system.particleCount == 10)
        Engine.Object.Destroy(object))");
    Step(2);
    // The system is gone by now, so a write through the kept table has to raise an error.
    EXPECT_NE(ErrorOf("emission.enabled = false"), "");
}

} // namespace
} // namespace Game
