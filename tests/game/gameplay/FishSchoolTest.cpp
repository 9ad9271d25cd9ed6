/*
 * Steps schools of fish through a FishSchoolController and compares the resulting records and
 * nodes with values worked out by hand or by a second controller. Most cases build a started
 * controller, add groups whose fish get known places, headings and speeds, and then step the
 * engine by one fixed frame. Turned repeats the turn and move of a step, so a case has to supply
 * just the wanted heading. The threaded cases also share the fish records with a worker, so they
 * wait until it is idle or hold the controller's lock before touching them.
 */
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/school/FishSchoolController.h"
#include "support/engine/EngineTest.h"

#include <cmath>

using namespace Game;

namespace {

constexpr float kFrame = 1.0f / 60;

// A vector no longer than 1e-5 gives the zero vector, because dividing by its length would yield
// NaN or a wildly uncertain direction.
Vector3 Unit(Vector3 vector) {
    return vector.Magnitude() > 1e-5f ? vector / vector.Magnitude() : Vector3();
}

/// The turn and the move of one step, for a wanted heading.
FishData Turned(FishData fish, Vector3 p, Vector3 wanted, float dt) {
    const Vector3 want = Unit(wanted);
    // The gap between the old and the wanted direction shrinks by exp(-rot_speed * dt), so two
    // half steps close as much as one whole step. The result is not brought back to unit length: a
    // fish in mid-turn has a velocity shorter than 1 and covers less than speed * dt.
    const Vector3 heading = want + (Unit(fish.velocity) - want) * std::exp(-fish.rot_speed * dt);
    fish.position = p + heading * fish.speed * dt;
    fish.velocity = heading;
    return fish;
}

class School : public Testing::EngineTest {
protected:
    Handle<FishSchoolController> Controller(FlockComputationMode mode = FlockComputationMode::CPU) {
        const auto controller = SceneObject::Create("Schools")->AddComponent<FishSchoolController>();
        controller->computationMode = mode;
        // Started, so that its start leaves the schools added later as they are set.
        Step(1, kFrame);
        return controller;
    }

    /// A school that heads for one point, with fish at these places swimming along +z.
    static Handle<FishGroup> Group(const Handle<FishSchoolController>& controller, Vector3 point,
                                   const std::vector<Vector3>& places, int priority = 0) {
        // The group's node is a child of the controller's, while the fish nodes made below are
        // created without a parent.
        const auto group =
            SceneObject::Create("Group", controller->GetTransform())->AddComponent<FishGroup>();
        group->priority = priority;
        group->AddPrePosition(point);
        controller->AddFishGroup(group);
        for (const Vector3 place : places) {
            group->AddFish(&SceneObject::Create("Fish")->GetTransform(), 1);
            // The reference is used up before the next AddFish, since growing the vector may move
            // its records and leave the reference dangling.
            FishData& fish = group->fishesData.back();
            fish.position = place;
            fish.velocity = {0, 0, 1};
            fish.speed = 3;
            fish.rot_speed = 4;
        }
        group->_neighbourDistance = group->neighbourDistance;
        return group;
    }
};

// With the anchor at (5, 5, 5) the fish at (1, 2, 3) wants (4, 3, 2), which is (0.743, 0.557,
// 0.371) as a unit vector. It keeps 0.936 of its +z heading and takes 0.064 of the wanted one,
// giving about (0.048, 0.036, 0.960), and it moves 3 / 60 = 0.05 along that.
TEST_F(School, ALoneFishTurnsTowardsItsAnchorByTheKeptShareOfItsHeading) {
    const auto controller = Controller();
    const auto group = Group(controller, {5, 5, 5}, {{1, 2, 3}});
    // A copy, because the step overwrites the record in place.
    const FishData before = group->fishesData[0];
    Step(1, kFrame);

    const FishData expected = Turned(before, before.position, Vector3(5, 5, 5) - before.position, kFrame);
    const FishData& after = group->fishesData[0];
    EXPECT_LT(Vector3::Distance(after.position, expected.position), 1e-5f);
    EXPECT_LT(Vector3::Distance(after.velocity, expected.velocity), 1e-5f);
    EXPECT_NEAR(std::exp(-4 * kFrame), 0.936f, 1e-3f);
    EXPECT_EQ(after.transform->Position(), after.position);
}

TEST_F(School, CountsNineNeighboursInItsSchoolAndOneMoreFromEachOtherOfItsPriority) {
    const auto controller = Controller();
    std::vector<Vector3> crowd;
    // The 21 fish lie 0.1 apart along x, the farthest about 2 from the first. That is well within
    // the distance of 4 at which the push apart fades out, so the limit of nine comes from the
    // count and not from the range.
    for (int index = 0; index < 21; ++index)
        crowd.emplace_back(0.1f * index, 0.05f * (index % 3), 0);
    const auto home = Group(controller, {0, 3, 0}, crowd);
    // Same priority as the home school, so it lends one neighbour, its first fish. The second fish
    // is just as close and must not be counted.
    const auto second = Group(controller, {0, 3, 0}, {{0.5f, 0.5f, 0}, {0.6f, 0, 0}});
    const auto wary = Group(controller, {0, 3, 0}, {{0.3f, 0, 0.2f}, {0.2f, 0.1f, 0}}, 1);
    // Both fish of the school with the other priority are within 1 of the fish at the origin, at
    // about 0.36 and 0.22, so both frighten it.
    wary->fleeRadius = 1;
    const FishData fish = home->fishesData[0];

    // The sum for the centre starts from the anchor, which therefore weighs as much as one
    // neighbour.
    Vector3 centre = home->groupAnchor, heading, apart;
    const auto count = [&](const FishData& other) {
        const Vector3 diff = fish.position - other.position;
        // The push points away from the neighbour and fades linearly to nothing at a distance of
        // 4. The fish at (0.1, 0.05, 0) is 0.112 away and pushes with 1 - 0.028 = 0.972.
        apart += diff / diff.Magnitude() * std::clamp(1 - diff.Magnitude() / 4, 0.0f, 1.0f);
        centre += other.position;
        heading += other.velocity;
    };
    for (int index = 1; index <= 9; ++index)
        count(home->fishesData[index]);
    count(second->fishesData[0]);
    // The divisor is 11 for both averages: nine neighbours, one visitor and one more. For the
    // centre that one is the anchor, whereas the headings sum just ten velocities and so average
    // to 10 / 11 of +z.
    const Vector3 steer = heading / 11 + apart + Unit(centre / 11 - fish.position);
    Vector3 flight;
    // A threat adds a flight at full speed less the present velocity. The one at (0.2, 0.1, 0)
    // gives 3 * (-0.894, -0.447, 0) - (0, 0, 1) = (-2.68, -1.34, -1).
    for (const FishData& threat : wary->fishesData)
        flight += Unit(fish.position - threat.position) * fish.speed - fish.velocity;

    // The sums above read the live records, so they have to be taken before this step moves the
    // fish.
    Step(1, kFrame);
    const FishData expected = Turned(fish, fish.position, steer + flight, kFrame);
    EXPECT_LT(Vector3::Distance(home->fishesData[0].position, expected.position), 1e-5f);
    EXPECT_LT(Vector3::Distance(home->fishesData[0].velocity, expected.velocity), 1e-5f);
}

TEST_F(School, TwoFishOnOnePointStayFiniteAndAnObstacleAheadPushesAway) {
    const auto controller = Controller();
    // Two fish on one point have no direction between them; dividing that zero difference by its
    // length would spread NaN through both records.
    const auto group = Group(controller, {0, 0, 10}, {{0, 0, 0}, {0, 0, 0}});
    const Handle<SceneObject> rock = SceneObject::Create("Rock");
    // The rock sits slightly to the right of the straight way to the anchor, so a push away from
    // it shows as a negative x.
    rock->GetTransform().SetPosition({0.3f, 0, 1});
    controller->AddCollider(rock->AddComponent<BoxCollider>());
    // Adding a collider a second time leaves the count at one.
    controller->AddCollider(controller->colliders[0]);
    EXPECT_EQ(controller->collisionDataLength, 1);
    Step(30, kFrame);
    for (const FishData& fish : group->fishesData) {
        EXPECT_TRUE(std::isfinite(fish.position.x) && std::isfinite(fish.position.z));
        EXPECT_GT(fish.velocity.Magnitude(), 0.1f);
    }
    EXPECT_LT(group->fishesData[0].position.x, -0.05f) << "turned aside from the rock";
}

TEST_F(School, TheAnchorWandersThePointsAndStaysAtTheControllerWithoutAny) {
    const auto controller = Controller();
    // The controller moves before the groups are added, because their points are drawn around its
    // place, up to 12.5 away in x and z and 10 in y.
    controller->GetTransform().SetPosition({100, 0, 0});
    const auto wanderer = SceneObject::Create("Wanderer")->AddComponent<FishGroup>();
    controller->AddFishGroup(wanderer);
    ASSERT_GE(wanderer->targetPositions.size(), 2u);
    ASSERT_LE(wanderer->targetPositions.size(), 4u);
    // Clamping a point to the box returns it unchanged exactly when it lies inside.
    for (const Vector3 point : wanderer->targetPositions)
        EXPECT_EQ(Vector3::Max(Vector3::Min(point, {112.5f, 10, 12.5f}), {87.5f, -10, -12.5f}), point);
    EXPECT_EQ(wanderer->groupAnchor, wanderer->targetPositions[0]);

    const auto looping = SceneObject::Create("Looping")->AddComponent<FishGroup>();
    looping->recalculatePoints = false;
    // 60 over a frame of 1 / 60 s makes 1, enough to reach the next point in one frame although
    // the two are 5 apart. The index therefore alternates 1, 0, 1, 0.
    looping->groupAreaSpeed = 60;
    for (const Vector3 point : {Vector3(100, 0, 0), Vector3(105, 0, 0)})
        looping->AddPrePosition(point);
    controller->AddFishGroup(looping);
    std::vector<int> visited;
    for (int frame = 0; frame < 4; ++frame) {
        Step(1, kFrame);
        visited.push_back(looping->currentTargetPosIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 0, 1, 0}));

    // An empty range of counts draws its lower end.
    const auto upsideDown = SceneObject::Create("UpsideDown")->AddComponent<FishGroup>();
    upsideDown->targetPointsAmount = {3, 1};
    controller->AddFishGroup(upsideDown);
    EXPECT_EQ(upsideDown->targetPositions.size(), 3u);

    // Nothing to head for, or nobody to follow: the anchor keeps to the controller.
    const auto idle = SceneObject::Create("Idle")->AddComponent<FishGroup>();
    idle->targetPointsAmount = {0, 0};
    const auto follower = SceneObject::Create("Follower")->AddComponent<FishGroup>();
    // Told to follow, but given no target.
    follower->followTarget = true;
    for (const auto& group : {idle, follower}) {
        controller->AddFishGroup(group);
        Step(1, kFrame);
        EXPECT_EQ(group->groupAnchor, Vector3(100, 0, 0));
    }
}

// The worker works out the nodes' places for the school's pose and the records as its pass leaves them; a
// school that has moved since, or a record changed since, is placed afresh.
TEST_F(School, OnAThreadedWorkerNodesFollowTheirRecordsAfterTheSchoolMovesOrARecordChanges) {
    const auto worked = SceneObject::Create("Schools")->AddComponent<FishSchoolController>();
    worked->computationMode = FlockComputationMode::CPU_AND_ONE_THREAD;
    worked->longestWorkerWait = std::chrono::hours(1);
    Step(1, kFrame);
    ThreadProcess& loop = *worked->Worker();
    // Group adds its school without taking the lock, so the worker has to be idle before the call.
    ASSERT_TRUE(Testing::WaitUntil([&] { return loop.IsIdle(); }));
    const auto group = Group(worked, {3, 2, 8}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}});
    // One round takes two frames. The first wakes a pass that works out places in advance, then
    // the given change is made, and the second applies the records to the nodes. An ASSERT returns
    // from the lambda alone, so the test goes on after a failed round.
    const auto frame = [&](const std::function<void()>& between) {
        // Read before the step, since a quick pass could otherwise be counted already and the wait
        // below would look for one more.
        const int passes = loop.Passes();
        Step(1, kFrame);
        ASSERT_TRUE(Testing::WaitUntil([&] { return loop.Passes() > passes && loop.IsIdle(); }));
        between();
        // What the next frame applies, before its own pass moves the records on.
        const std::vector<FishData> applied = group->fishesData;
        Step(1, kFrame);
        ASSERT_TRUE(Testing::WaitUntil([&] { return loop.IsIdle(); }));
        // The snapshot copies the records but still points to the live nodes, so the nodes are
        // compared with what the second frame had to apply.
        for (const FishData& fish : applied) {
            EXPECT_LT(Vector3::Distance(fish.transform->Position(), fish.position), 1e-4f);
            const Quaternion facing = Quaternion::LookRotation(fish.velocity, Vector3::Up());
            // A quaternion and its negative are the same rotation, hence the absolute value.
            EXPECT_GT(std::abs(Quaternion::Dot(fish.transform->Rotation(), facing)), 0.99999f);
        }
    };
    frame([] {});
    frame([&] {
        group->GetTransform().SetPosition({2, 0, 1});
        group->GetTransform().SetRotation(Quaternion::Euler({0, 90, 0}));
    });
    frame([&] {
        // The lock is released when the lambda ends, before the round's second step lets the
        // worker at the records again.
        const std::lock_guard lock(worked->Lock());
        group->fishesData[1].position = {-4, 2, 0};
        group->fishesData[1].velocity = {1, 0, 0};
    });
    worked->ClearAll();
}

TEST_F(School, OnAThreadedWorkerItComputesWhatTheMainThreadWould) {
    std::vector<Vector3> places;
    for (int index = 0; index < 40; ++index)
        places.emplace_back(std::sin(index * 1.7f) * 3, std::cos(index * 2.3f), index * 0.1f);
    const auto alone = Controller();
    const auto worked = SceneObject::Create("Schools")->AddComponent<FishSchoolController>();
    worked->computationMode = FlockComputationMode::CPU_AND_ONE_THREAD;
    // A wait long enough never to run a pass that no frame woke.
    worked->longestWorkerWait = std::chrono::hours(1);
    Step(1, kFrame);
    // A wait long enough never to run a pass that no frame woke.
    ASSERT_TRUE(worked->Worker());
    ThreadProcess& loop = *worked->Worker();
    ASSERT_TRUE(Testing::WaitUntil([&] { return loop.IsIdle(); }));
    // Two controllers run side by side in one scene, with equal groups, so a single Step advances
    // both.
    const auto main = Group(alone, {3, 2, 8}, places);
    const auto worker = Group(worked, {3, 2, 8}, places);

    for (int frame = 1; frame <= 200; ++frame) {
        const int passes = loop.Passes();
        Step(1, kFrame);
        ASSERT_TRUE(Testing::WaitUntil([&] { return loop.Passes() > passes && loop.IsIdle(); })) << frame;
        // Exactly one pass a frame: an extra one would carry the worker's school a step ahead of
        // the main thread's.
        ASSERT_EQ(loop.Passes(), passes + 1) << frame;
        const std::lock_guard lock(worked->Lock());
        ASSERT_EQ(worker->fishesData.size(), main->fishesData.size());
        for (std::size_t index = 0; index < main->fishesData.size(); ++index) {
            // Compared bit for bit. Both ways must do the same arithmetic in the same order, as a
            // difference in the last digit would grow over 200 frames.
            ASSERT_EQ(worker->fishesData[index].position, main->fishesData[index].position) << frame << index;
            ASSERT_EQ(worker->fishesData[index].velocity, main->fishesData[index].velocity) << frame << index;
        }
    }
    // After this the controller has no worker, so the reference taken above must not be used any
    // more.
    worked->ClearAll();
    EXPECT_FALSE(worked->Worker());
}

} // namespace
