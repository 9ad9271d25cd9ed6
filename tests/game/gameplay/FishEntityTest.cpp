/*
 * Runs the fish entity through its script binding and compares it with a native physics body and
 * with positions worked out here. Logic values are integers in thousandths, so -1500 is shown as
 * -1.5. TickPhysic moves the body, and stepping a frame eases the model toward it, so a test needs
 * both to see movement. Further tests cover the parts taken from a loaded model, loads that were
 * replaced, and the float geometry helpers.
 */
#include "game/gameplay/fish/FishEntity.h"
#include "base/text/Format.h"
#include "game/gameplay/fish/EntityResInfo.h"
#include "support/game/BindingTest.h"
#include "support/game/Bundles.h"

using namespace Game;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class FishView : public Testing::BindingTest {
protected:
    FishView() {
        // The prefab's own position of (5, 5, 5) must not survive loading: the model is later
        // expected exactly where the fish is shown.
        Testing::AddAsset("Perch.prefab", R"({"name": "Perch", "position": [5, 5, 5], "active": false,
            "components": [{"type": "BoxCollider"}, {"type": "EntityColliderCallback"},
                           {"type": "EntityResInfo", "boxcollider": "#Perch", "ColliderCallback": "#Perch"}],
            "children": [{"name": "Rig", "components": [{"type": "Animator"}]}]})");
        Testing::AddAsset("Pike.prefab", "{}");
        Testing::AddAsset("Broken.prefab", "{");
        Run(R"(FInt, FInt3, Vector3 = FIXEDMATH.FInt, FIXEDMATH.FInt3, Engine.Vector3
               fish = Engine.SceneObject.New("Fish"):AddComponent(Gameplay.Entity.FishEntity)
               loads = 0
               fish.onMainPrefabLoaded = function(loaded) assert(loaded == fish) loads = loads + 1 end)");
        m_fish = SceneObject::FindOfType<FishEntity>();
    }

    Handle<FishEntity> m_fish;
};

TEST_F(FishView, DrivenByAScriptFollowsTheNativeBodyAndEasesItsModel) {
    // Physics can't be ticked before a mode is chosen; the script gets an error that names the
    // call it lacks.
    EXPECT_THAT(ErrorOf("fish:TickPhysic(1)"), HasSubstr("InitMode"));
    // Swim reads the rod's pull from the position before the tick, as the native side does in the
    // loop. Just the threshold counts: above 15000 the rod force is 1, otherwise 0.
    Run(R"(fish:LoadMainPrefab("Perch.prefab", false, false)
           fish:InitMode(true, 33)
           fish:Logic_SetMass(FInt.New(int64.New(2000)))
           fish:Logic_SetDrag(FInt.New(int64.New(5)))
           fish:Logic_SetMinMaxXPos(-5000, 5000, -10000, 5000, 35000)
           fish:Logic_ResetValue(FInt3.New(0, -1500, 20000))
           fish.syncPosSpeed = 0.25
           function Swim(angle)
               fish:Logic_SetFishForce(BattleCore.CBattleHelper.GetDashForceDir(angle), FInt.New(int64.New(9000)))
               local dir, force = fish:Logic_GetRodForceByAngle(20, nil, nil)
               fish:Logic_SetRodForce(dir, FInt.New(int64.New(force > 15000 and 1 or 0)))
               fish:TickPhysic(1)
           end)");
    // Starts from the script's values and is ticked with the same 33, so both bodies must agree
    // exactly at every step.
    CFishPhysicFixedMath body{.position = {0, -1500, 20000}, .mass = 2000, .drag = 5, .MaxXValue = 5000};
    Vector3 shown(0, -1.5f, 20);
    const Transform& model = m_fish->mainPrefab->GetTransform();
    for (int step = 0; step < 200; ++step) {
        // Integer arithmetic from left to right, which holds an angle for twenty steps: -80 at
        // first, then -43. From step 100 it wraps: 5 * 37 = 185, 185 % 160 = 25, less 80 is -55.
        const int angle = step / 20 * 37 % 160 - 80;
        Run(Format("Swim({0})", angle));
        const RodPull pull = CBattleHelper::GetRodForceByPosAngle(body.position, 20);
        body.SetFishForce(CBattleHelper::GetDashForceDir(angle), 9000);
        body.SetRodForce(pull.dir, pull.value > 15000 ? 1 : 0);
        body.TickLogic(33);
        ASSERT_EQ(m_fish->Logic_GetPos(), body.position) << step;
        ASSERT_EQ(m_fish->Logic_GetVelocity(), body.velocity) << step;

        const Quaternion heading = Quaternion::LookRotation(body.velocity.vec3());
        // Measured before Step turns the model. A frame takes off a fifth of the angle, and a rest
        // below one degree closes at once.
        const float turnLeft = Quaternion::Angle(model.Rotation(), heading) * 0.8f;
        const Vector3 target(body.position.vec3().x, -1.5f, body.position.vec3().z);
        // At this frame length and a syncPosSpeed of 0.25 half of the gap closes per frame. Height
        // stays at -1.5, and a squared distance below 0.001 snaps to the target.
        shown = (shown + target) / 2;
        shown = (shown - target).SqrMagnitude() < 0.001f ? target : shown;
        Step(1, 1.0 / 30);
        ASSERT_LT(Vector3::Distance(model.Position(), shown), 1e-4) << step;
        ASSERT_NEAR(Quaternion::Angle(model.Rotation(), heading), turnLeft < 1 ? 0 : turnLeft, 0.2) << step;
    }
    // Rules out a fish that never moved, for which the comparisons in the loop would prove little.
    EXPECT_GT(Vector3::Distance(shown, {0, -1.5f, 20}), 1);
}

TEST_F(FishView, InFloatModeKeepsWhatFixedPointWouldRound) {
    // The push lasts 0.0001 s, so the velocity stays under a thousandth: the logic getter gives 0
    // while the float one keeps it.
    Run(R"(fish:InitMode(false, 30)
           fish:Logic_ResetValue(FInt3.New(0, 2000, 10000))
           fish:Logic_SetFishForce(FInt3.New(1000, 0, 0), FInt.New(int64.New(1000)))
           fish:TickPhysic(0.0001)
           assert(fish:Visual_GetVelocity().x > 0 and fish:Logic_GetVelocity() == FInt3.New(0, 0, 0))
           assert(fish:Visual_GetPos(true).y == 0 and fish:Visual_GetPos().y == 2)
           fish.SyncVisual = false)");
    // With SyncVisual off, a frame doesn't turn the fish toward its velocity along x.
    Step();
    EXPECT_EQ(m_fish->GetTransform().Rotation(), Quaternion());
}

TEST_F(FishView, FindsItsModelsPartsAndHearsClicks) {
    Run(R"(fish:LoadMainPrefab("Perch.prefab", true, false)
           fish.onClickCollider = function(point) clicked = point.y end
           assert(loads == 1 and fish.FishAnimator.name == "Rig" and fish.boxCollider))");
    m_fish->mainPrefab->GetComponent<EntityColliderCallback>()->OnColliderClick({1, 2, 3});
    Run(R"(assert(clicked == 2)
           fish:LoadMainPrefab("Pike.prefab", true, false)
           assert(loads == 2 and not fish.FishAnimator and not fish.boxCollider))");
    // Pike has neither animator nor collider, so the parts of the replaced Perch had to be
    // cleared. Perch's bundle is closed as well, and one stays open.
    EXPECT_THAT(Testing::OpenBundles(), testing::SizeIs(1));
}

TEST_F(FishView, DropsAndReleasesLoadsThatWereReplaced) {
    // This reference belongs to the test and keeps Pike's bundle open after the fish has let go of
    // its own.
    const AssetLease other = AssetLease::Take<Asset>("Pike.prefab", false);
    Run(R"(for _, path in ipairs { "Broken", "Absent", "Pike", "Perch", "Perch" } do
               fish:LoadMainPrefab(path .. ".prefab", false, true)
           end)");
    ASSERT_TRUE(StepUntil([&] { return bool(m_fish->mainPrefab); }));
    // Extra frames give replaced loads time to arrive. Only one of the five requests may call back
    // and leave a model, even though the last two ask for the same path.
    Step(5);
    Run("assert(loads == 1 and fish.transform.childCount == 1) Engine.Object.Destroy(fish)");
    Step();
    EXPECT_THAT(Testing::OpenBundles(), testing::ElementsAre(HasSubstr("Pike")));
    AssetManager::Instance()->UnloadAsset("Pike.prefab");
    EXPECT_THAT(Testing::OpenBundles(), IsEmpty());
}

TEST_F(FishView, TheFloatHelpersKeepTheirGeometry) {
    // A tip 3 units out at 90 degrees is at (3, 0, 0), so a fish at (3, 0, 4) is pulled straight
    // back along z with 4, its distance. In the second call the fish lies on the 45-degree line
    // itself and gets a zero direction. The cast position is random, so just its lower bound is
    // checked.
    Run(R"(local Helper = Gameplay.BattleHelper
           local dir, force = Helper.GetRodForceByPosAngle(Vector3.New(3, 0, 4), 90, 3, nil, nil)
           assert(dir == Vector3.New(0, 0, -1) and math.abs(force - 4) < 1e-5)
           assert(Helper.GetRodForceByPosAngle2(Vector3.New(3, 0, 3), 45, 3, nil, nil) == Vector3.New())
           area = fish.gameObject:AddComponent(Gameplay.ElseBattleRect)
           area:SetRandomCastPos()
           assert(area.FishNodePos.z >= 18 and not area:IsInFishingDist())
           area.FishNodePos = Vector3.New(0, 3, 10)
           area:SetFishNode(90, 100))");
    Step(1, 0.25);
    // The node keeps its z of 10, but its height of 3 doesn't show in the world position.
    Run("assert(area:GetFishWorldPos() == Vector3.New(15, 0, 10))");
}

} // namespace
