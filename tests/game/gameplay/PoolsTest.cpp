/*
 * Follows pooled instances from loading to release and checks that they leave no asset bundle open
 * and no object behind. The open bundles serve as the measure: an instance or a lease keeps its
 * bundle open, so a release too few leaves one in the list and a release too many closes one that
 * a held lease still needs. The first cases trace one pool each by hand, then a script drives two
 * clip pools through asynchronous loads, and the last one mixes loads, returns and destruction at
 * random.
 */
#include "engine/animation/clips/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "game/gameplay/pools/CObjectPool.h"
#include "game/gameplay/pools/RodAssetPool.h"
#include "game/gameplay/pools/SfxAssetLoader.h"
#include "game/gameplay/pools/SfxAssetPool.h"
#include "support/game/BindingTest.h"
#include "support/game/Bundles.h"

using namespace Game;
using Testing::AddAsset;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::OpenBundles;
using testing::SizeIs;

namespace {

class Pools : public Testing::BindingTest {
protected:
    Pools() {
        // The long path is where an effect called Glow is looked up, so the loaders below can name
        // it in short.
        for (const char* name : {"A", "B", "C", "Assets/InBundle/UI/Sfx/UI_Prefab/Glow"})
            AddAsset(name + std::string(".prefab"), "{}");
        AddAsset("Swim.anim", R"({"events": [{"time": 0.1, "function": "GameEventInt"}]})");
    }

    static Handle<SceneObject> Load(const std::string& path) {
        // The path is loaded anew for a further instance, so two instances of one path are two
        // objects.
        return Instantiate(AssetManager::Instance()->LoadAsset<Template>(path)->asset<Template>()->Root());
    }
};

TEST_F(Pools, KeepOneInstanceOfTheNewestPaths) {
    RodAssetPool& pool = RodAssetPool::Instance();
    // Room for two paths. A and B fill it; setting A again with the duplicate destroys the
    // duplicate and makes A the newest, so C pushes out B and not A.
    pool.ResizePool(2);
    const auto a = Load("A.prefab"), duplicate = Load("A.prefab"), b = Load("B.prefab"), c = Load("C.prefab");
    pool.TrySet("A.prefab", a);
    // Setting the very instance that is pooled already must not destroy it as a duplicate.
    pool.TrySet("A.prefab", a);
    pool.TrySet("B.prefab", b);
    pool.TrySet("A.prefab", duplicate);
    pool.TrySet("C.prefab", c);
    EXPECT_TRUE(a && !duplicate && !b && c);
    EXPECT_THAT(OpenBundles(), SizeIs(2));
    EXPECT_EQ(a->Parent()->Name(), "RodAssetPool");
    EXPECT_FALSE(a->IsActiveSelf());

    EXPECT_EQ(pool.TryGet("A.prefab"), a);
    // Taking the instance out wakes it, detaches it and empties its place, so a second try gets
    // nothing.
    EXPECT_TRUE(a->IsActiveSelf() && !a->Parent() && !pool.TryGet("A.prefab"));
    // Destroys the pool's own node and with it the parked instance. The pool must then answer with
    // nothing instead of a dead object, and take new instances again.
    DestroyImmediate(*c->Parent());
    EXPECT_FALSE(pool.TryGet("C.prefab"));
    pool.TrySet("A.prefab", a);
    pool.ClearAll();
    EXPECT_THAT(OpenBundles(), IsEmpty());
}

TEST_F(Pools, ALoaderBorrowsItsEffectWhileEnabled) {
    m_package.Write(
        "Button.prefab",
        R"({"components": [{"type": "SfxAssetLoader", "SfxName": "Glow", "localPos": [1, 2, 3]}]})");
    const auto button = Resources::Load<Template>("Button");
    const auto loader = Instantiate(button->Root())->GetComponent<SfxAssetLoader>();
    const auto effect = loader->sfxNode;
    // Disabling the loader parks its effect in the pool, and enabling it fetches the same effect
    // back and puts it at localPos.
    loader->Owner().SetActive(false);
    EXPECT_EQ(effect->Parent()->Name(), "SfxAssetPool");
    loader->Owner().SetActive(true);
    EXPECT_TRUE(effect->Parent() == &loader->Owner() && effect->IsActiveInHierarchy());
    EXPECT_EQ(effect->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    // Without the cache the effect is let go when the loader is disabled, which closes its bundle.
    loader->cache = false;
    loader->SetEnabled(false);
    EXPECT_THAT(OpenBundles(), IsEmpty());

    // This copy still has its cache on, so the effect stays in the pool and has to be cleared
    // there.
    DestroyImmediate(Instantiate(button->Root()));
    SfxAssetPool::Instance().ClearAll();
    EXPECT_THAT(OpenBundles(), IsEmpty());

    // The pool's node goes first and the loader is still alive at shutdown, an order that must not
    // log errors.
    DestroyImmediate(SceneObject::Find("SfxAssetPool"));
    Instantiate(button->Root());
    Application::Shutdown();
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(Pools, TaggedInstancesQueueUntilTheirTagIsReleased) {
    const auto pool = std::make_shared<CObjectPool<SceneObject>>();
    // With false as the second argument an empty queue gives nothing rather than a new instance.
    EXPECT_FALSE(pool->Get("A.prefab", false));
    pool->Warmup("A.prefab", 2);
    const auto first = pool->Get("A.prefab"), second = pool->Get("A.prefab", false);
    pool->Return(second);
    // A second return of the same instance must not queue it twice. The two gets below show it:
    // the first yields the instance, the second nothing.
    pool->Return(second);
    EXPECT_EQ(second->Parent()->Name(), "CObjectPool_Root");
    EXPECT_EQ(pool->Get("A.prefab"), second);
    EXPECT_FALSE(pool->Get("A.prefab", false));
    // Both instances are out at this moment, and releasing the tag leaves them to their borrowers.
    // They are gone once the one in hand has come back and the whole pool is released.
    pool->Release("A.prefab");
    EXPECT_TRUE(first && first->IsActiveSelf());
    pool->Return(first);
    pool->ReleaseAll();
    EXPECT_FALSE(first || second);
    EXPECT_THROW(pool->Get("Absent.prefab"), NullError);
    EXPECT_TRUE(m_log.Contains("get request failed : Absent.prefab"));
    EXPECT_THAT(OpenBundles(), IsEmpty());
}

TEST_F(Pools, WaitersShareAnInstanceAndAReleaseTakesOnlyItsOwn) {
    // This lease asks for the clip first and outlasts the pools' requests, so that it can show
    // whether one of their releases took more than its own share.
    const auto held = AssetLease::Take<AnimationClip>("Swim.anim", true);
    // Lua's error function serves as the callback for requests that are released or removed before
    // the clip arrives, so a call to one of them raises an error. Just the two requests with keep
    // may be answered, and both get the same clip.
    Run(R"(pool, got = Gameplay.CObjectPool_Engine_AnimationClip.New(), {}
           local function keep(clip) got[#got + 1] = clip end
           pool:Release("Swim.anim")
           pool:GetAsync("Swim.anim", error, true)
           pool:Release("Swim.anim")
           released = Gameplay.CObjectPool_Engine_AnimationClip.New()
           released:GetAsync("Swim.anim", error, true)
           released:ReleaseAll()
           pool:GetAsync("Swim.anim", keep, true)
           pool:RemoveGetAsyncCallback("Swim.anim", pool:GetAsync("Swim.anim", error, true))
           pool:GetAsync("Swim.anim", pool:GetCallback(keep), true))");
    ASSERT_TRUE(StepUntil([&] { return !held.IsLoading(); }));
    Run(R"(assert(#got == 2 and got[1] == got[2] and got[1].length > 0)
           assert(pool:HasRegistered("Swim.anim") and not released:HasRegistered("Swim.anim"))
           pool:ReleaseAll())");
    EXPECT_TRUE(held.Get<AnimationClip>());
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

// Act picks a random action, and the callbacks call Act again while fewer than three are nested,
// so loads, returns and destruction also happen in the middle of a callback. A loan remembers its
// pool, to be returned to the right one. The Broken and Absent names bring failed loads into the
// mix. CleanUp sets over first, or the callbacks it sets off would start new work. The fixed seed
// repeats the same choices from run to run.
constexpr char kChaos[] = R"lua(
    local Object, Animation = Engine.Object, Framework.Animation
    local function pick(list) return list[math.random(#list)] end
    local function flip() return math.random(2) == 1 end
    local function model() return pick { "A.prefab", "B.prefab", "Rigged.prefab", "Broken.prefab", "Absent.prefab" } end
    local function clip() return pick { "Swim.anim", "Dive.anim", "Broken.anim", "Absent.anim" } end
    local pools = { Gameplay.CObjectPool_Engine_AnimationClip.New(), Gameplay.CObjectPool_Engine_AnimationClip.New() }
    local actors, borrowed, depth = {}, {}, 0
    calls = { model = 0, finished = 0, event = 0, pooled = 0 }

    local function callback(kind)
        return function()
            calls[kind] = calls[kind] + 1
            if depth < 3 and not over then Act() end
        end
    end

    local function actor()
        local slot = math.random(3)
        if not (actors[slot] and Object.IsAlive(actors[slot].object)) then
            local object = Engine.SceneObject.New("Actor")
            local made = { object = object, fish = object:AddComponent(Gameplay.Entity.FishEntity),
                           player = object:AddComponent(Animation.AnimationPlayerAgentMono).animPlayer }
            made.fish.onMainPrefabLoaded = callback("model")
            made.player.OnAnimFinished = made.player.OnAnimFinished + callback("finished")
            object:AddComponent(Animation.AnimationEventCallback).onEventInt = callback("event")
            actors[slot] = made
        end
        return actors[slot]
    end

    local function borrow(pool)
        return function(instance)
            borrowed[#borrowed + 1] = { pool, instance }
            callback("pooled")()
        end
    end

    local actions = {
        function() actor().fish:LoadMainPrefab(model(), false, flip()) end,
        function() actor().fish:LoadMainPrefab(model(), false, true) end,
        function() actor().fish[pick { "Dispose", "UnloadMainPrefab" }](actor().fish) end,
        function() actor().player:PushAnimQuest(clip(), math.random() / 4, flip()) end,
        function() actor().player:PushAnimQuestAsync(clip(), math.random() / 4, flip()) end,
        function() actor().player:PushAnimQuestAsyncWithExt(clip(), clip(), math.random() / 4) end,
        function() actor().player:SyncAnimPlayer(actor().player) end,
        function() pick { Object.Destroy, Object.DestroyImmediate }(actor().object) end,
        function() local pool = pick(pools) pool:GetAsync(clip(), borrow(pool), true) end,
        function() local pool = pick(pools) borrow(pool)(pool:Get(pick { "Swim.anim", "Dive.anim" })) end,
        function() local loan = table.remove(borrowed) if loan then loan[1]:Return(loan[2]) end end,
        function() pick(pools):Release(clip()) end,
        function() if math.random(4) == 1 then pick(pools):ReleaseAll() end end,
    }

    function Act()
        depth = depth + 1
        pick(actions)()
        depth = depth - 1
    end

    function CleanUp()
        over = true
        for _, each in pairs(actors) do Object.DestroyImmediate(each.object) end
        for _, pool in ipairs(pools) do pool:ReleaseAll() end
    end
    math.randomseed(7)
)lua";

TEST_F(Pools, RandomLoadsReturnsAndDestructionLeaveNothingBehind) {
    AddAsset("Dive.anim",
             R"({"tracks": [{"channel": "position", "keys": [[0, [0, 0, 0]], [0.2, [0, 1, 0]]]}]})");
    AddAsset("Rigged.prefab",
             R"({"components": [{"type": "Animator"}, {"type": "SfxAssetLoader", "SfxName": "Glow"}]})");
    // A lone brace is no valid JSON, so these two files exist but fail to load.
    AddAsset("Broken.prefab", "{");
    AddAsset("Broken.anim", "{");
    Run(kChaos);
    // Each of these would be lost by one release too many.
    std::vector<AssetLease> held;
    held.push_back(AssetLease::Take<Template>("A.prefab", false));
    held.push_back(AssetLease::Take<AnimationClip>("Swim.anim", false));
    // Counted after the two leases are taken, so that the run has to come back to exactly this
    // state.
    const std::size_t assets = Asset::LiveCount(), objects = SceneObject::FindAllOfType<Transform>().size();

    for (int frame = 0; frame < 1500; ++frame) {
        Run("for _ = 1, math.random(4) do Act() end");
        Step(1, 0.06);
        // Failed loads may log errors, but an exception ends the run. Clearing the log in each
        // frame ties an exception to the frame that caused it.
        ASSERT_THAT(m_log.Lines(LogLevel::Exception), IsEmpty());
        m_log.Clear();
    }
    // Guards against an empty success: if one kind of callback ran 20 times or fewer, the run
    // hardly tried it.
    Run("CleanUp() for kind, count in pairs(calls) do assert(count > 20, kind) end");
    // The pool keeps parked effects, and its node counts as an object, so both have to go before
    // the counts are compared.
    SfxAssetPool::Instance().ClearAll();
    DestroyImmediate(SceneObject::Find("SfxAssetPool"));

    // Assets may take some frames to go, hence the wait instead of a single check.
    EXPECT_TRUE(StepUntil([&] { return Asset::LiveCount() == assets; })) << Asset::LiveCount() - assets;
    EXPECT_EQ(SceneObject::FindAllOfType<Transform>().size(), objects);
    // The leases are still held, so their two bundles must be open and no other.
    EXPECT_THAT(OpenBundles(), ElementsAre(HasSubstr("A.prefab"), HasSubstr("Swim.anim")));
    held.clear();
    EXPECT_THAT(OpenBundles(), IsEmpty());
}

} // namespace
