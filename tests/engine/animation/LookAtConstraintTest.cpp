/*
 * Runs look-at constraints through engine steps and measures how far a transform's forward axis is
 * off the point it should face. The fixture makes named transforms, optionally under a parent; the
 * tests add constraints with sources to them and read the rotations after a step.
 */
#include "engine/animation/constraints/LookAtConstraint.h"
#include "support/engine/EngineTest.h"

using namespace Engine;

namespace {

class Constraining : public Testing::EngineTest {
protected:
    Handle<Transform> Made(const char* name, Vector3 position, const Handle<Transform>& parent = nullptr) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetParent(parent, false);
        object->GetTransform().SetLocalPosition(position);
        return &object->GetTransform();
    }

    float DegreesOffAim(const Transform& transform, Vector3 target) const {
        return Vector3::Angle(transform.Forward(), target - transform.Position());
    }
};

TEST_F(Constraining, AimsAtTheWeightedMeanOfItsSourcesPartOfTheWay) {
    const Handle<Transform> aimed = Made("Aimed", {});
    const auto constraint = aimed->Owner().AddComponent<LookAtConstraint>();
    constraint->AddSource({Made("A", {4, 0, 0}), 1});
    EXPECT_EQ(constraint->AddSource({Made("B", {0, 0, 4}), 3}), 1);
    Step();
    // (1 * (4, 0, 0) + 3 * (0, 0, 4)) / 4 = (1, 0, 3).
    EXPECT_LT(DegreesOffAim(*aimed, {1, 0, 3}), 0.01f);

    constraint->weight = 0.5f;
    Step();
    // The full turn is 18.4 degrees, so half the weight gives 9.2. It counts from the rest, not
    // from the aim of the step before, which would leave 18.4.
    EXPECT_NEAR(aimed->EulerAngles().y, Vector3::Angle(Vector3::Forward(), {1, 0, 3}) / 2, 0.01f);

    // What the animation or a script sets becomes the rest.
    aimed->SetLocalRotation(Quaternion::Euler({0, -90, 0}));
    constraint->weight = 0;
    Step();
    EXPECT_EQ(aimed->LocalRotation(), Quaternion::Euler({0, -90, 0}));
    // A source without a transform is accepted. The list holds indices 0 and 1, so 2 is out of
    // range.
    constraint->SetSource(1, {nullptr, 1});
    EXPECT_THROW(constraint->RemoveSource(2), RangeError);
}

TEST_F(Constraining, TurnsParentsBeforeTheirChildren) {
    const Handle<Transform> root = Made("Root", {});
    const Handle<Transform> tip = Made("Tip", {0, 1, 0}, root);
    const Handle<Transform> target = Made("Target", {3, 1, 3});
    // The child's constraint is made first.
    for (const Handle<Transform>& each : {tip, root})
        each->Owner().AddComponent<LookAtConstraint>()->AddSource({target, 1});
    // Solved in order of creation, the tip would aim first and then be carried off by the root's
    // turn.
    Step();
    EXPECT_LT(DegreesOffAim(*root, target->Position()), 0.01f);
    EXPECT_LT(DegreesOffAim(*tip, target->Position()), 0.01f);
}

} // namespace
