/*
 * Drives an entity controller through its script binding and checks what the native side then
 * holds: pose, reference counts and logged errors. Script globals such as `entity`, `loads` and
 * the returned ids outlive a single Run, so later scripts build on earlier ones. Hidden ornaments
 * and finished effects are parked together with their reference and reused by the next request for
 * the same path; Dispose gives back what is left. Frames are stepped in between because easing,
 * timed effects and asynchronous loads advance with them.
 */
#include "base/text/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "game/gameplay/entity/CommonEntityController.h"
#include "support/game/BindingTest.h"
#include "support/game/Bundles.h"

#include <cmath>

using namespace Game;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int kGroundLayer = 9;

class Entity : public Testing::BindingTest {
protected:
    Entity() {
        Layers::Define("WorldGroundCollider", kGroundLayer);
        Testing::AddAsset("Hat.prefab", R"({"name": "Hat", "children": [{"name": "Brim"}]})");
        Testing::AddAsset("Spark.prefab", R"({"name": "Spark"})");
        Testing::AddAsset("Broken.prefab", "{");
        // Rises 2 units in one second, so a height of 1 means half a second played.
        m_package.Write(
            "Nod.anim",
            R"({"length": 1, "tracks": [{"channel": "position", "keys": [[0, [0, 0, 0]], [1, [0, 2, 0]]]}]})");
        m_package.Write("Angler.controller", R"({"states": {"Idle": {}, "Nod": "./Nod.anim"}})");
        Testing::AddAsset("Angler.prefab", R"({"name": "Angler", "children": [{"name": "Body",
            "components": [{"type": "Animator", "controller": "Angler.controller"}]}]})");
        // The callback counts finished loads and checks that it is handed this very entity.
        Run(R"(entity = Engine.SceneObject.New("Entity"):AddComponent(Gameplay.Entity.CommonEntityController)
               loads = 0
               entity.onMainPrefabLoaded = function(loaded) assert(loaded == entity) loads = loads + 1 end)");
        m_entity = SceneObject::FindOfType<CommonEntityController>();
    }

    int References(const std::string& path) const {
        return AssetManager::Instance()->AssetReferenceCount(path);
    }

    Handle<CommonEntityController> m_entity;
};

TEST_F(Entity, StandsOnTheGroundByTheRayFromItsTargetPose) {
    const Handle<SceneObject> ground = SceneObject::Create("Ground");
    ground->SetLayer(kGroundLayer);
    ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
    const Handle<SceneObject> other = SceneObject::Create("Roof");
    other->AddComponent<BoxCollider>()->size = {100, 1, 100};
    other->GetTransform().SetPosition({0, 200, 0});

    // The ground's top is at 0.5. From 5 it is near enough; from 120 it is out of reach; from 250
    // the roof lies below too, but on another layer, so it doesn't count as ground.
    for (const auto& [height, expected] : {std::pair(5.0f, true), {120.0f, false}, {250.0f, false}}) {
        Run(Format("entity.pos = Engine.Vector3.New(3, {0}, 3)", height));
        Step();
        EXPECT_EQ(m_entity->isOnTheGround, expected) << height;
    }
}

TEST_F(Entity, EasesAFifthOfTheWayEachSixtiethUntilItSnaps) {
    Run("entity.pos = Engine.Vector3.New(0, 0, 10) entity.rot = Engine.Quaternion.Euler(0, 90, 0)");
    const Transform& shown = m_entity->GetTransform();
    float expected = 10;
    for (int frame = 1; frame <= 40; ++frame) {
        Step(1, 1.0 / 60);
        expected *= 0.8f;
        const float left = 10 - shown.Position().z;
        // Each frame leaves 0.8 of the gap until its square drops below 0.001, then the rest
        // closes at once. Frame 25 still has about 0.038 left; frame 26 would have 0.030 and snaps
        // to 0. The frames after it check that the entity stays there.
        if (expected * expected < 0.001f)
            ASSERT_EQ(left, 0) << frame;
        else
            ASSERT_NEAR(left, expected, 1e-4f) << frame;
    }
    EXPECT_EQ(shown.Rotation(), Quaternion::Euler({0, 90, 0}));
}

TEST_F(Entity, GivesBackEveryReferenceThatItsOrnamentsAndEffectsTook) {
    // A prefab that fails to load returns 0 and uses up no id, while a missing attachment node is
    // tolerated and gets id 3. Effects number themselves separately, so the spark is 1 again.
    Run(R"(local root = entity.transform
           first = entity:ShowOrnament("Hat.prefab", root, "", Engine.Vector3.New(0, 1, 0), Engine.Quaternion.New())
           second = entity:ShowOrnament("Hat.prefab", root, "", Engine.Vector3.New(), Engine.Quaternion.New())
           assert(first == 1 and second == 2)
           assert(entity:ShowOrnament("Broken.prefab", root, "", Engine.Vector3.New(), Engine.Quaternion.New()) == 0)
           assert(entity:ShowOrnament("Hat.prefab", root, "Absent", Engine.Vector3.New(), Engine.Quaternion.New()) == 3)
           spark = entity:PlaySFX("Spark.prefab", 0, root, "", Engine.Vector3.New(), Engine.Quaternion.New())
           assert(spark == 1 and entity:GetOrnamentObj(first).transform.parent == root))");
    EXPECT_EQ(References("Hat.prefab"), 3);
    Step();
    // Hiding parks the object with its reference. The next request gets the new id 4 but takes the
    // parked object, so the count stays at 3.
    Run(R"(entity:HideOrnament(second)
           assert(not entity:GetOrnamentObj(second))
           assert(entity:ShowOrnament("Hat.prefab", nil, "", Engine.Vector3.New(), Engine.Quaternion.New()) == 4))");
    EXPECT_EQ(References("Hat.prefab"), 3);
    EXPECT_EQ(References("Spark.prefab"), 1);

    // Objects destroyed under the entity, shown and parked, give theirs back when they are next met.
    DestroyImmediate(m_entity->GetOrnamentObj(1));
    Run(R"(entity:HideOrnament(1) entity:HideOrnament(3)
           Engine.Object.DestroyImmediate(entity:GetOrnamentObj(4)) entity:HideOrnament(4))");
    // Hats 1 and 4 were destroyed from outside, so hiding them returns two references. Hat 3 was
    // alive and is parked with its own, which the next request reuses as id 5.
    EXPECT_EQ(References("Hat.prefab"), 1);
    Run(R"(assert(entity:ShowOrnament("Hat.prefab", nil, "", Engine.Vector3.New(), Engine.Quaternion.New()) == 5))");
    EXPECT_EQ(References("Hat.prefab"), 1);

    Run("entity:HideOrnament(5, true) entity:Dispose()");
    EXPECT_EQ(References("Hat.prefab"), 0);
    EXPECT_EQ(References("Spark.prefab"), 0);
    EXPECT_THAT(Testing::OpenBundles(), IsEmpty());
    // The errors name the broken prefab alone, so the missing node logged none.
    EXPECT_THAT(m_log.Errors(),
                testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr("Broken.prefab"))));
}

TEST_F(Entity, StopsTimedEffectsAndReusesWhatItParked) {
    Run(R"(entity:PreLoadSFX({ "Spark.prefab", "Absent.prefab" })
           local at = Engine.Vector3.New()
           short = entity:PlaySFX("Spark.prefab", 0, nil, "", at, Engine.Quaternion.New())
           long = entity:PlaySFX("Spark.prefab", -1, nil, "", at, Engine.Quaternion.New()))");
    // The two playing effects account for both references; the preloaded object adds no third.
    EXPECT_EQ(References("Spark.prefab"), 2);
    Step();
    Run(R"(assert(short == 1 and long == 2)
           again = entity:PlaySFX("Spark.prefab", 0.5, nil, "", Engine.Vector3.New(), Engine.Quaternion.New()))");
    // The effect of 0 s was over after one frame, and the new one took its object instead of
    // loading another.
    EXPECT_EQ(References("Spark.prefab"), 2);
    Step(10);
    Run("entity:StopAllSFX() entity:Dispose()");
    EXPECT_EQ(References("Spark.prefab"), 0);
}

TEST_F(Entity, HoldsAnimationRequestsUntilTheModelIsThere) {
    // No model exists yet, so the request has to be kept. Its last argument starts Nod half-way,
    // hence the height of 1 checked below.
    Run(R"(entity:PlayAnimationWithAnimator(Engine.Animator.StringToHash("Nod"), 0, 0, 0.5)
           entity:LoadMainPrefab("Angler.prefab", false, true))");
    // The request lands in the frame that brings the model, which then plays it for 0 s.
    ASSERT_TRUE(StepUntil([&] { return bool(m_entity->mainPrefab); }, 0));
    Run(R"(assert(loads == 1 and entity:GetAnimator().currentState == "Nod")
           assert(entity.mainPrefab.transform:Find("Body").localPosition.y == 1))");

    // A reload with a player refuses the animator; the next without one takes the new model's animator.
    Run(R"(entity:LoadMainPrefab("Angler.prefab", true, false)
           assert(loads == 2 and not entity:GetAnimator())
           entity:PlayAnimationWithAnimator(1, 0)
           entity:LoadMainPrefab("Angler.prefab", false, false)
           assert(loads == 3 and entity:GetAnimator().currentState == "Idle"))");
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre(HasSubstr("The entity has an AnimationPlayer.")));
    Run("entity:Dispose() assert(entity.mainPrefabPath == '')");
    EXPECT_EQ(References("Angler.prefab"), 0);
}

} // namespace
