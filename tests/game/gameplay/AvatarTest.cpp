/*
 * Checks how skinned meshes are joined to a skeleton by bone name, and how a rod's chain of line
 * nodes is posed and drawn. The base fixture builds a small rig and renderers with loose bones,
 * which the helpers must exchange for the rig's own transforms. The rod fixture adds a nested
 * chain but leaves InitRod to each test, because options such as UsePhysic and the look-at
 * constraints are set before it. Expected vertices and line points are recomputed in the tests and
 * mostly compared within small tolerances.
 */
#include "game/gameplay/avatar/AvatarHelper.h"
#include "game/gameplay/avatar/AvatarIKHelper.h"
#include "game/gameplay/avatar/AvatarSkeleton.h"
#include "game/gameplay/avatar/HandInfo.h"
#include "game/gameplay/avatar/RodController.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Humanoid.h"

using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Two triangles whose four corners hang from the mesh's two bones, both ways.
MeshData Quad(float along) {
    MeshData data;
    data.vertices = {{along, 0, 0}, {along, 1, 0}, {along + 1, 0, 0}, {along + 1, 1, 0}};
    // Each entry pairs bone indices with weights. The second corner hangs half from each bone; the
    // fourth names bone 1 first with 0.25, then bone 0 with 0.75, so indices and weights have to
    // be carried over in step.
    data.boneWeights = {{{0, 1}, {1, 0}}, {{0, 1}, {0.5f, 0.5f}}, {{1}, {1}}, {{1, 0}, {0.25f, 0.75f}}};
    // The two poses differ and the first depends on `along`, so a combined mesh needs the pose of
    // each slot of each mesh, even where two slots share a bone.
    data.bindPoses = {Matrix4x4::TRS({-along, 0, 0}, {}, Vector3::One()),
                      Matrix4x4::TRS({0, -1, 0}, Quaternion::Euler({0, 0, 30}), Vector3::One())};
    data.subMeshes = {{0, 1, 2, 2, 1, 3}};
    return data;
}

class Avatar : public Testing::EngineTest {
protected:
    Avatar() {
        m_rig = SceneObject::Create("Rig");
        m_rig->GetTransform().SetPosition({0, 2, 1});
        Bone("Spine", m_rig->GetTransform(), {0, 1, 0}, {10, 0, 0});
        Bone("Arm", *m_rig->GetTransform().Find("Spine"), {1, 0.5f, 0}, {0, 20, 45});
        // Leg is inactive: searches that walk the active hierarchy skip it, while lookups in the
        // skeleton still find it.
        Bone("Leg", m_rig->GetTransform(), {0.2f, -1, 0}, {0, 0, -15}).Owner().SetActive(false);
    }

    static Transform& Bone(const std::string& name, Transform& parent, Vector3 localPosition,
                           Vector3 angles) {
        Transform& bone = SceneObject::Create(name, &parent)->GetTransform();
        bone.SetLocalPosition(localPosition);
        bone.SetLocalEulerAngles(angles);
        return bone;
    }

    Handle<Transform> RigBone(const std::string& path) const { return m_rig->GetTransform().Find(path); }

    // The bone list may be shorter or longer than the mesh's two bind poses; the tests that do
    // this look at names and slots and never ask for vertices.
    static Handle<SkinnedMeshRenderer> Part(const std::string& name, MeshData data,
                                            std::vector<Handle<Transform>> bones) {
        const auto renderer = SceneObject::Create(name)->AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = Asset::Create<Mesh>(std::move(data));
        renderer->bones = std::move(bones);
        return renderer;
    }

    /// A bone of a mesh as it comes from its own file: only its name matters to a skeleton.
    static Handle<Transform> Loose(const std::string& name) {
        return &SceneObject::Create(name)->GetTransform();
    }

    Handle<SceneObject> m_rig;
};

TEST_F(Avatar, CombinedMeshesBendAsTheyDidApartAndAMissingBoneKeepsItsSlot) {
    const auto hat = Part("Hat", Quad(0), {Loose("Tail"), Loose("Arm")});
    const auto boot = Part("Boot", Quad(2), {Loose("Arm"), Loose("Leg")});

    const auto combined = AvatarHelper::CombineToSkeleton(m_rig, {hat, boot});
    EXPECT_EQ(combined, m_rig->GetComponent<SkinnedMeshRenderer>());
    // Slots are joined in mesh order without merging: the hat keeps 0 and 1, the boot's become 2
    // and 3, and Arm appears twice. Tail has no match but keeps slot 0 as null; dropping it would
    // shift every later index by one.
    EXPECT_THAT(combined->bones,
                ElementsAre(Handle<Transform>(), RigBone("Spine/Arm"), RigBone("Spine/Arm"), RigBone("Leg")));
    EXPECT_THAT(m_log.Lines(Base::LogLevel::Warning),
                ElementsAre(HasSubstr("Can't Find Bone From Skeleton,Name:Tail")));

    // Apart, the same meshes on the skeleton's bones; what the missing bone held follows the skeleton.
    hat->bones = {nullptr, RigBone("Spine/Arm")};
    // The rig is moved but not turned, so copying its position is enough to make the hat's unbound
    // corners follow it.
    hat->GetTransform().SetPosition(m_rig->GetTransform().Position());
    boot->bones = {RigBone("Spine/Arm"), RigBone("Leg")};
    // The hat's vertices come first and the boot's after them, the order in which the meshes were
    // handed to the combination.
    std::vector<Vector3> expected = hat->WorldVertices();
    for (const Vector3 vertex : boot->WorldVertices())
        expected.push_back(vertex);
    const std::vector<Vector3> drawn = combined->WorldVertices();
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t vertex = 0; vertex < drawn.size(); ++vertex)
        EXPECT_LT(Vector3::Distance(drawn[vertex], expected[vertex]), 1e-5f) << vertex;

    // The first call removes the renderer; a frame later none is left, and the second call answers
    // false.
    EXPECT_TRUE(AvatarHelper::RemoveSkeletonSkinnedMeshRenderer(m_rig));
    Step();
    EXPECT_FALSE(AvatarHelper::RemoveSkeletonSkinnedMeshRenderer(m_rig));
}

TEST_F(Avatar, PicksBonesByNameAmongTheActiveOnes) {
    const auto source = Part("Source", Quad(0), {Loose("Leg"), Loose("Arm")});
    const auto root = Part("Root", Quad(0), {RigBone("Spine"), RigBone("Spine/Arm"), RigBone("Leg")});
    // The result follows the root's order: the source lists Leg, Arm and gets Arm, Leg. The
    // inactive Leg counts here because the root renderer lists it itself; the two searches below
    // start from a transform and skip it.
    EXPECT_THAT(AvatarHelper::GetBonesFromSrcAndRoot(root, source),
                ElementsAre(RigBone("Spine/Arm"), RigBone("Leg")));
    EXPECT_THAT(AvatarHelper::GetBonesFromSrcAndRootTrans(&m_rig->GetTransform(), source),
                ElementsAre(RigBone("Spine/Arm")));
    EXPECT_THAT(AvatarHelper::GetBonesFromRootTrans(&m_rig->GetTransform()),
                ElementsAre(&m_rig->GetTransform(), RigBone("Spine"), RigBone("Spine/Arm")));
}

TEST_F(Avatar, SkeletonBindsPartsByNameAndEmptiesTheirSlots) {
    const auto skeleton = m_rig->AddComponent<AvatarSkeleton>();
    ASSERT_TRUE(skeleton->IsInit());
    EXPECT_EQ(skeleton->GetBoneFromName("Leg"), RigBone("Leg"));

    const auto shirt = Part("Shirt", Quad(0), {Loose("Spine"), Loose("Fin"), Loose("Arm")});
    shirt->rootBone = Loose("Spine");
    shirt->GetTransform().SetPosition({5, 0, 0});
    ASSERT_TRUE(skeleton->AttachToSkeleton(shirt, true, 2, false));
    // Fin is not in the rig, so its slot stays as null and Arm keeps index 2, which the mesh's
    // weights refer to.
    EXPECT_THAT(shirt->bones, ElementsAre(RigBone("Spine"), Handle<Transform>(), RigBone("Spine/Arm")));
    EXPECT_EQ(shirt->rootBone, RigBone("Spine"));
    EXPECT_EQ(shirt->GetTransform().Parent(), &m_rig->GetTransform());
    // Reparenting keeps the local position, so in the world the shirt shifts by the rig's (0, 2,
    // 1).
    EXPECT_EQ(shirt->GetTransform().LocalPosition(), Vector3(5, 0, 0));

    // Slot 0 binds without moving or recording.
    const auto cap = Part("Cap", Quad(0), {Loose("Arm")});
    cap->rootBone = Loose("Arm");
    ASSERT_TRUE(skeleton->AttachToSkeleton(cap, true, 0, false));
    EXPECT_FALSE(cap->GetTransform().Parent());
    const auto scarf = Part("Scarf", Quad(0), {Loose("Arm")});
    // An unknown root bone refuses the whole part, although Arm, its one bone, exists in the rig.
    scarf->rootBone = Loose("Nowhere");
    EXPECT_FALSE(skeleton->AttachToSkeleton(scarf, true, 2, true));

    const auto coat = Part("Coat", Quad(0), {Loose("Spine")});
    coat->rootBone = Loose("Spine");
    // With true as last argument the slot is emptied first, so the coat alone is recorded. The
    // shirt's handle is tested a frame later, when its object is gone.
    ASSERT_TRUE(skeleton->AttachToSkeleton(coat, true, 2, true));
    EXPECT_THAT(skeleton->SlotDict[2], ElementsAre(&coat->GetTransform()));
    Step();
    EXPECT_FALSE(shirt);
    // Destroys the parts recorded in slots; the cap was bound with slot 0, never recorded, and so
    // survives.
    skeleton->ClearAllAttach();
    Step();
    EXPECT_FALSE(coat);
    EXPECT_TRUE(cap);
}

TEST_F(Avatar, SkeletonRefusesRepeatedNamesAndLookUpsBeforeItKnowsItsBones) {
    // A second Arm makes the name ambiguous. The set-up then fails as a whole: even Spine, which
    // is unique, can't be looked up.
    Bone("Arm", m_rig->GetTransform(), {}, {});
    const auto skeleton = m_rig->AddComponent<AvatarSkeleton>();
    EXPECT_FALSE(skeleton->IsInit());
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("Arm")));
    EXPECT_FALSE(skeleton->GetBoneFromName("Spine"));
    EXPECT_FALSE(skeleton->AttachToSkeleton(Part("Shirt", Quad(0), {Loose("Spine")}), true, 1, false));
    EXPECT_TRUE(m_log.Contains("Pls Init Skeleton First"));
}

TEST_F(Avatar, HandTakesTheRodsHandBonesAndKeepsTheSlotOfOneItLacks) {
    const Handle<SceneObject> rod = SceneObject::Create("Rod");
    const auto controller = rod->AddComponent<RodController>();
    controller->handBones = {&Bone("Thumb", rod->GetTransform(), {}, {}),
                             &Bone("Index", rod->GetTransform(), {}, {})};
    controller->InitRod();

    const auto mesh = Part("Hand", Quad(0), {Loose("Index"), Loose("Pinky"), Loose("Thumb")});
    const auto hand = mesh->Owner().AddComponent<HandInfo>();
    EXPECT_TRUE(hand->IsBoneEmpty());
    hand->SMR = mesh;
    hand->CaptureBones();
    // A copy by value, because SetBonesByController overwrites the mesh's own list.
    const std::vector<Handle<Transform>> own = mesh->bones;
    hand->SetBonesByController(controller);
    // Bones are matched by name and stay in the mesh's order: Index is the controller's second
    // bone but fills slot 0, and Pinky, which the rod lacks, leaves null in slot 1.
    EXPECT_THAT(mesh->bones,
                ElementsAre(controller->handBones[1], Handle<Transform>(), controller->handBones[0]));
    hand->SetBones(own);
    EXPECT_EQ(mesh->bones, own);
    EXPECT_FALSE(hand->IsBoneEmpty());
}

TEST_F(Avatar, IKHelperPutsTheFootOnItsTargetAndCallsTheScriptsBack) {
    Testing::Humanoid human(m_package.Path());
    const auto helper = human.object->AddComponent<AvatarIKHelper>();
    // About 0.74 units from the hip, since the root of 0.7² + 0.25² is 0.743. The last distance
    // check needs a goal within the leg's reach.
    const Vector3 goal = human.Bone(HumanBodyBones::LeftUpperLeg).Position() + Vector3(0, -0.7f, 0.25f);
    Transform& target = SceneObject::Create("Target")->GetTransform();
    target.SetPosition(goal);
    std::vector<int> layers;
    helper->L_footTarget = &target;
    helper->L_footPositionWeight = 1;
    helper->onAvatarAnimatorIK = [&](int layer) { layers.push_back(layer); };
    helper->enableAnimatorIKCallback = true;

    Step();
    EXPECT_TRUE(layers.empty()) << "no animator yet";
    helper->animator = human.animator;
    Step();
    // The position weight of 1 has no effect while enable_L_footTarget is off.
    EXPECT_GT(Vector3::Distance(human.Bone(HumanBodyBones::LeftFoot).Position(), goal), 0.1f)
        << "goal is off";
    helper->enable_L_footTarget = true;
    Step();
    EXPECT_LT(Vector3::Distance(human.Bone(HumanBodyBones::LeftFoot).Position(), goal), 1e-3f);
    // One call for each of the two frames that had an animator, both for layer 0.
    EXPECT_THAT(layers, ElementsAre(0, 0));
}

/// A rod of five line nodes, each the first child of the one before, from (0, 3, 0) down a metre at a time.
class Rod : public Avatar {
protected:
    Rod() {
        m_rod = SceneObject::Create("Rod");
        Transform* node = &m_rod->GetTransform();
        for (int index = 0; index < 5; ++index) {
            node = &Bone("Node" + std::to_string(index), *node, {0, index == 0 ? 3.0f : -1.0f, 0}, {});
            m_nodes.emplace_back(node);
        }
        // A leaf below the last node. A walk that misses its end node runs on to here.
        Bone("Ring", *node, {}, {});
        m_controller = m_rod->AddComponent<RodController>();
        m_controller->RodLineStart = m_nodes.front();
        m_controller->RodLineEnd = m_nodes.back();
    }

    Handle<SceneObject> m_rod;
    std::vector<Handle<Transform>> m_nodes;
    Handle<RodController> m_controller;
};

TEST_F(Rod, WalksTheFirstChildrenFromTheStartToTheEnd) {
    const Handle<Transform> stray = &Bone("Stray", m_rod->GetTransform(), {}, {});
    const struct {
        Handle<Transform> start, end;
        std::size_t nodes;
    } cases[] = {{m_nodes[0], m_nodes[4], 5},
                 {m_nodes[1], m_nodes[3], 3},
                 {m_nodes[2], m_nodes[2], 1},
                 {m_nodes[0], stray, 5}};
    // The start and the end are both listed, so equal ones give a single node. With the stray end
    // the walk passes Node4, stops at Ring and still lists five.
    for (const auto& [start, end, nodes] : cases) {
        const auto controller = SceneObject::Create("Another")->AddComponent<RodController>();
        controller->RodLineStart = start;
        controller->RodLineEnd = end;
        controller->InitRod();
        EXPECT_EQ(controller->RodLines().size(), nodes) << start->Name() << end->Name();
    }
    // The node without children ends the walk unlisted.
    const auto controller = SceneObject::Create("Short")->AddComponent<RodController>();
    controller->RodLineStart = m_nodes[4];
    controller->RodLineEnd = stray;
    controller->InitRod();
    EXPECT_THAT(controller->RodLines(), ElementsAre(m_nodes[4]));
}

TEST_F(Rod, PullsTheNodesOntoTheSegmentToTheLineEnd) {
    const auto scenes = m_rod->AddComponent<LineRenderer>();
    // InitRod has to resize a renderer it was given to one point per node, here from 2 to 5.
    scenes->SetPositionCount(2);
    m_controller->RodLineRenderer = scenes;
    m_controller->InitRod();
    EXPECT_EQ(scenes->PositionCount(), 5);
    m_controller->setLineEndPos({4, 3, 8});
    m_controller->setLineBlend(1);
    Step();
    for (int index = 0; index < 5; ++index) {
        // At blend 1 the nodes are spread evenly between the unmoved start and the line end: index
        // 2 belongs at (2, 3, 4). World positions are compared, because each node is a child of
        // the one before.
        const Vector3 expected = Vector3(0, 3, 0) + Vector3(4, 0, 8) * (index / 4.0f);
        EXPECT_LT(Vector3::Distance(m_nodes[index]->Position(), expected), 1e-5f) << index;
        EXPECT_LT(Vector3::Distance(scenes->GetPosition(index), expected), 1e-5f) << index;
    }
}

TEST_F(Rod, SlackLineTrailsItsNodesTheMoreTheNearerTheMiddle) {
    m_controller->UsePhysic = true;
    m_controller->InitRod();
    const auto line = m_controller->GetLineRenderer();
    ASSERT_TRUE(line);
    // The drawn points start at the origin, not on their nodes.
    std::vector<Vector3> drawn(5);
    for (int frame = 0; frame < 3; ++frame) {
        Step(1, 1.0 / 50);
        for (int index = 0; index < 5; ++index) {
            // The ends are pinned. Index 1 sags by 1 - 2 * |0.2 - 0.5| = 0.4 and follows by 0.6 +
            // 0.04 = 0.64. Indices 2 and 3 both sag by 0.8 and follow by 0.24, because dividing by
            // 5 puts the middle between them.
            const float sag = index == 0 || index == 4 ? 0 : 1 - 2 * std::abs(index / 5.0f - 0.5f);
            const float follow = std::clamp(0 + (1 - sag) + 0.02f * 2, 0.0f, 1.0f);
            drawn[index] += (m_nodes[index]->Position() - drawn[index]) * follow;
            EXPECT_LT(Vector3::Distance(line->GetPosition(index), drawn[index]), 1e-5f) << frame << index;
        }
    }
    // Node 2 is one unit from the origin where its point began, and 0.76³, about 0.44 of that gap,
    // is left after three frames.
    EXPECT_GT(Vector3::Distance(line->GetPosition(2), m_nodes[2]->Position()), 0.3f);

    // The value is limited to 1, and at 1 a single frame puts every point exactly on its node.
    m_controller->SetLineTensionValue(3);
    EXPECT_EQ(m_controller->LineTension, 1);
    Step();
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(line->GetPosition(index), m_nodes[index]->Position()) << index;
    // Switching tension off lowers it by a step, 0.2 for this call, instead of clearing it.
    m_controller->SetLineTension(false);
    EXPECT_NEAR(m_controller->LineTension, 1 - 0.02f * 10, 1e-6f);
}

TEST_F(Rod, WeightsItsLookAtConstraintsOnceHoweverOftenItIsSetUp) {
    for (int index = 0; index < 5; ++index)
        m_controller->LookAtConstrains.push_back(m_nodes[index]->Owner().AddComponent<LookAtConstraint>());
    m_controller->InitRod();
    // Setting up again must not give a constraint a second source.
    m_controller->InitRod();
    ASSERT_TRUE(m_controller->transformLookAt);
    for (const auto& constraint : m_controller->LookAtConstrains)
        EXPECT_EQ(constraint->SourceCount(), 1);

    const auto weights = [&] {
        std::vector<float> found;
        for (const auto& constraint : m_controller->LookAtConstrains)
            found.push_back(constraint->weight);
        return found;
    };
    // The 2 is stored as 1; had it been kept, taking off 0.5 would leave 1.5 and the weights would
    // not halve. Each constraint gets a fixed share of the stored weight, growing toward the last
    // node.
    m_controller->SetRodLookAtWeight(2);
    EXPECT_THAT(weights(), ElementsAre(0.1f, 0.22f, 0.45f, 0.75f, 1));
    m_controller->AddRodLookAtWeight(-0.5f);
    EXPECT_THAT(weights(), testing::Pointwise(testing::FloatEq(), {0.05f, 0.11f, 0.225f, 0.375f, 0.5f}));
    // Resets the stored weight alone: the last constraint still holds its 0.5.
    m_controller->ClearLookAtWeight();
    EXPECT_EQ(m_controller->GetLookAtWeight(), 0);
    EXPECT_EQ(weights().back(), 0.5f);

    m_controller->setLineEndPos({1, 2, 3});
    EXPECT_EQ(m_controller->transformLookAt->Position(), Vector3(1, 2, 3));
    // Taken before the rod goes, because the controller that leads to this object is destroyed
    // with it.
    const Handle<SceneObject> lookAt = &m_controller->transformLookAt->Owner();
    DestroyImmediate(m_rod);
    Step();
    EXPECT_FALSE(lookAt);
}

TEST_F(Rod, ShakesFromFullAmplitudeDownAndEasesItsBend) {
    m_controller->transformShake = m_nodes[0];
    // Requested before InitRod, so the next frame leaves the node alone. The request is not lost:
    // the shake begins after the set-up without another call.
    m_controller->Shake();
    Step();
    EXPECT_EQ(m_nodes[0]->LocalEulerAngles(), Vector3()) << "nothing before the set-up";
    m_controller->InitRod();
    m_controller->SetReelState(1);
    Step(1, 0.1);
    // The reel state eases, so 0.1 s brings it half of the way to 1.
    EXPECT_FLOAT_EQ(m_controller->CurrentReelStateValue(), 0.5f);
    EXPECT_FLOAT_EQ(m_controller->temp_shake_intensity, 4 - 0.01f);
    const Vector3 angles = m_nodes[0]->LocalEulerAngles();
    EXPECT_NE(angles, Vector3());
    // A small negative tilt can read back as almost 360: 359.7 becomes 0.3 here before it is held
    // against the limit.
    for (const float tilt : {angles.x, angles.y})
        EXPECT_LE(std::min(tilt, 360 - tilt), 0.4f + 1e-4f);
    EXPECT_THAT(m_log.Errors(), ElementsAre("Rod Animator is Null"));
}

} // namespace
