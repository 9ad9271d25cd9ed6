/*
 * Drives an animated humanoid through whole engine steps and compares the resulting bones with
 * geometry worked out in the tests. A test stores a function in the fixture's component; during a
 * step the animator calls back into that component, which runs the function so that it can set
 * goals and weights. Bones are read after the step, so what a test needs of the rest pose has to
 * be read before it. The last two tests stand apart: one steps cross fades by exact times, the
 * other calls the limb solver directly on three objects.
 */
#include "engine/animation/animator/AnimatorListener.h"
#include "engine/animation/constraints/LookAtConstraint.h"
#include "engine/animation/ik/LimbSolver.h"
#include "engine/assets/Resources.h"
#include "engine/math/Math.h"
#include "engine/scene/types/RegisterType.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Humanoid.h"

#include <cmath>

using namespace Engine;
using enum HumanBodyBones;

namespace {

/// Feeds the goals that a test gives it in every pass.
struct GoalSetter : Behaviour, AnimatorListener {
    // Notes the layer before it looks at the function, so a pass without goals is counted too. The
    // check matters because calling an empty std::function throws std::bad_function_call.
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        if (feed)
            feed(*Owner().GetComponent<Animator>());
    }
    void OnAnimatorMove() override { ++moves; }

    std::function<void(Animator&)> feed;
    std::vector<int> layers;
    int moves = 0;
};

const RegisterType<GoalSetter, Behaviour> registered("GoalSetter");

float DegreesBetween(Vector3 a, Vector3 b) {
    return Vector3::Angle(a, b);
}

class Kinematics : public Testing::EngineTest {
protected:
    Transform& Bone(HumanBodyBones bone) const { return m_human.Bone(bone); }

    Testing::Humanoid m_human{m_package.Path()};
    // Has to stay below m_human: members are initialised in order of declaration, and this one is
    // added to the humanoid's object.
    Handle<GoalSetter> m_setter = m_human.object->AddComponent<GoalSetter>();
};

TEST_F(Kinematics, PutsAFootOnItsGoalWithTheKneeAngleOfTheLawOfCosines) {
    const Vector3 hip = Bone(LeftUpperLeg).Position();
    // About 0.743 from the hip, within the 0.9 of thigh and shin together, so the foot can reach
    // it with a bent knee.
    const Vector3 goal = hip + Vector3(0, -0.7f, 0.25f);
    m_setter->feed = [&](Animator& animator) {
        animator.SetIKPosition(AvatarIKGoal::LeftFoot, goal);
        animator.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
    };
    Step();

    EXPECT_LT((Bone(LeftFoot).Position() - goal).Magnitude(), 1e-3f);
    const float thigh = 0.45f, shin = 0.45f, reach = (goal - hip).Magnitude();
    // The squared reach is 0.5525, so the cosine is (0.405 - 0.5525) / 0.405 = -0.364, a knee
    // angle of about 111.4 degrees.
    const float expected =
        std::acos((thigh * thigh + shin * shin - reach * reach) / (2 * thigh * shin)) * Math::kRadToDeg;
    const Vector3 knee = Bone(LeftLowerLeg).Position();
    EXPECT_NEAR(DegreesBetween(hip - knee, Bone(LeftFoot).Position() - knee), expected, 0.05f);
    // A knee bends forwards, towards +z.
    EXPECT_GT(knee.z, hip.z);
    EXPECT_THAT(m_setter->layers, testing::ElementsAre(0));
    EXPECT_EQ(m_setter->moves, 1);
}

TEST_F(Kinematics, WeighsGoalsAndLetsGoOfThemWhenNobodyFeedsThem) {
    const Vector3 rest = Bone(RightHand).Position();
    const Vector3 goal = Bone(RightUpperArm).Position() + Vector3(0.3f, -0.2f, 0.3f);
    const Quaternion turned = Quaternion::Euler({0, 90, 0});
    // Captured by reference, so the later assignment of 1 changes what the same function feeds in
    // the next pass.
    float weight = 0.5f;
    m_setter->feed = [&](Animator& animator) {
        animator.SetIKPosition(AvatarIKGoal::RightHand, goal);
        animator.SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        animator.SetIKRotation(AvatarIKGoal::RightHand, turned);
        animator.SetIKRotationWeight(AvatarIKGoal::RightHand, 1);
    };
    Step();
    EXPECT_LT((Bone(RightHand).Position() - Math::Lerp(rest, goal, 0.5f)).Magnitude(), 1e-3f);
    EXPECT_EQ(Bone(RightHand).Rotation(), turned);

    weight = 1;
    Step(3);
    EXPECT_LT((Bone(RightHand).Position() - goal).Magnitude(), 1e-3f);

    // Out of reach the arm points at the goal, straight.
    const Vector3 shoulder = Bone(RightUpperArm).Position();
    const Vector3 far = shoulder + Vector3(0, 0, 5);
    m_setter->feed = [&](Animator& animator) {
        animator.SetIKPosition(AvatarIKGoal::RightHand, far);
        animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
    };
    Step();
    EXPECT_LT(DegreesBetween(Bone(RightHand).Position() - shoulder, far - shoulder), 0.5f);
    EXPECT_NEAR((Bone(RightHand).Position() - shoulder).Magnitude(), 0.53f, 1e-3f);

    m_setter->feed = nullptr;
    Step();
    EXPECT_LT((Bone(RightHand).Position() - rest).Magnitude(), 1e-5f);
}

TEST_F(Kinematics, TurnsTheHeadTowardsAPointAsFarAsTheClampAllows) {
    const Vector3 head = Bone(Head).Position();
    const Vector3 aside = head + Vector3(1, 0, 1);
    const auto lookAt = [&](Vector3 point, float clamp) {
        // Copies point and clamp, since they are parameters of lookAt and the stored function
        // stays in the component after lookAt returns.
        m_setter->feed = [=](Animator& animator) {
            animator.SetLookAtPosition(point);
            animator.SetLookAtWeight(1, 0.5f, 1, 1, clamp);
        };
        Step();
    };
    lookAt(aside, 0);
    // The aim is measured from where the head is after the step, as the turning chest may have
    // carried it along.
    EXPECT_LT(DegreesBetween(Bone(Head).Rotation() * Vector3::Forward(), aside - Bone(Head).Position()),
              0.5f);
    EXPECT_GT(DegreesBetween(Bone(Chest).Rotation() * Vector3::Forward(), Vector3::Forward()), 1);
    const Vector3 eye = Bone(LeftEye).Position();
    EXPECT_LT(DegreesBetween(Bone(LeftEye).Rotation() * Vector3::Forward(), aside - eye), 0.5f);

    // Straight behind: a clamp of 0.5 allows a quarter turn.
    lookAt(head + Vector3(0, 0, -1), 0.5f);
    EXPECT_NEAR(DegreesBetween(Bone(Head).Rotation() * Vector3::Forward(), Vector3::Forward()), 90, 0.5f);
}

TEST_F(Kinematics, CrossFadesAndSetsParametersByTheHashesOfTheirNames) {
    m_package.Write("Walk.anim", R"({"loop": true, "length": 2,
        "tracks": [{"channel": "position", "keys": [[0, [0, 0, 0]], [2, [8, 0, 0]]]}]})");
    m_package.Write("H.controller",
                    R"({"parameters": {"Blend": 0.0}, "states": {"Idle": {}, "Walk": "Walk.anim"}})");
    Animator& animator = *m_human.animator;
    animator.SetController(Resources::Load<AnimatorController>("H"));

    EXPECT_NE(Animator::StringToHash("Walk"), Animator::StringToHash("Idle"));
    EXPECT_TRUE(animator.HasState(Animator::StringToHash("Walk")));
    animator.SetFloat(Animator::StringToHash("Blend"), 0.25f);
    EXPECT_EQ(animator.GetFloat("Blend"), 0.25f);
    EXPECT_THROW(animator.SetFloat(Animator::StringToHash("Bend"), 1), ArgumentError);
    // The third argument is refused as 1 but accepted as 0 and -1 below.
    EXPECT_THROW(animator.CrossFade(Animator::StringToHash("Walk"), 0, 1), ArgumentError);

    // Half a length in, at once.
    animator.CrossFade(Animator::StringToHash("Walk"), 0, 0, 0.5f);
    Step(1, 0);
    EXPECT_EQ(m_human.object->GetTransform().Position(), Vector3(4, 0, 0));
    // A fade of one Walk length (2 s) begun half way: a quarter second later Walk, at 5, has 3/8 of the pose.
    animator.CrossFade(Animator::StringToHash("Idle"), 1, -1, 0, 0.5f);
    Step(1, 0.25);
    EXPECT_EQ(m_human.object->GetTransform().Position(), Vector3(5 * 0.375f, 0, 0));
    EXPECT_THROW(animator.CrossFade(123, 0), ArgumentError);
}

TEST(TwoBoneSolver, BendsAStraightLimbTowardsTheHint) {
    const Handle<SceneObject> upper = SceneObject::Create("Upper");
    const Handle<SceneObject> middle = SceneObject::Create("Middle");
    const Handle<SceneObject> end = SceneObject::Create("End");
    middle->GetTransform().SetParent(&upper->GetTransform(), false);
    end->GetTransform().SetParent(&middle->GetTransform(), false);
    middle->GetTransform().SetLocalPosition({0, -1, 0});
    end->GetTransform().SetLocalPosition({0, -1, 0});

    // The limb hangs straight, so its pose gives no direction to bend in and the hint has to
    // supply it. With bones of 1 and a distance of 1.5 the middle stands sqrt(1 - 0.75 * 0.75) =
    // 0.66 off the line, above the 0.5 asked for.
    SolveTwoBone(upper->GetTransform(), middle->GetTransform(), end->GetTransform(), {0, -1.5f, 0},
                 {0, 0, 1});
    EXPECT_LT((end->GetTransform().Position() - Vector3(0, -1.5f, 0)).Magnitude(), 1e-4f);
    EXPECT_GT(middle->GetTransform().Position().z, 0.5f);
    // No fixture surrounds this test, so it removes its objects itself.
    for (const Handle<SceneObject>& each : {upper, middle, end})
        DestroyImmediate(each);
}

} // namespace
