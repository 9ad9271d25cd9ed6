#pragma once

#include "engine/physics/Collider.h"
#include "game/gameplay/school/FishGroup.h"
#include "game/gameplay/school/SimpleCounter.h"
#include "game/gameplay/school/ThreadProcess.h"

#include <memory>
#include <mutex>

namespace Game {

/// Owns a swimming box centred on itself, the obstacles and the schools, and steers every fish as a boid each
/// frame: away from obstacles, along with and apart from its neighbours of equal priority, towards its
/// school's anchor, and away from the fish of more important schools. The passes run in its update, or on one
/// worker that the thread manager wakes once a frame; the main thread puts the nodes where the records say.
///
/// The records, the schools, their anchors and the obstacles are shared with the worker under `Lock()`, which
/// a pass holds throughout. Main thread but for the pass.
class FishSchoolController final : public Behaviour {
public:
    static void Describe(TypeBuilder<FishSchoolController>& type);

    void AddFishGroup(const Handle<FishGroup>& group);
    void RemoveFishGroup(const Handle<FishGroup>& group);
    void AddCollider(const Handle<Collider>& collider);
    void RemoveCollider(const Handle<Collider>& collider);
    /// Stops the worker, if there is one.
    void ClearAll();

    /// One pass over every school, with `plinthDeltaTime`. Takes the lock.
    void ComputeFlockBehaviours();

    /// Away from the point at the fish's speed, less its present heading.
    static Vector3 Flee(const FishData& data, Vector3 from);
    /// The separation term of a neighbour at that difference and distance.
    static Vector3 GetSeparationVector(Vector3 diff, float len, float neighbourDistance);
    static float VecMag(Vector3 vector) { return vector.Magnitude(); }

    /// The lock of everything that the worker shares.
    std::mutex& Lock() { return m_lock; }
    Vector3 AreaSize() const { return {swimmingAreaWidth, swimmingAreaHeight, swimmingAreaDepth}; }
    /// Empty outside worker mode.
    const std::shared_ptr<ThreadProcess>& Worker() const { return threadProcess; }
    /// How long the worker waits for a wake before it runs a pass anyway.
    std::chrono::milliseconds longestWorkerWait = ThreadProcess::kLongestWait;

    float swimmingAreaWidth = 25;
    float swimmingAreaHeight = 20;
    float swimmingAreaDepth = 25;
    bool debugDraw = true;
    FishMovementAxis movementAxis = FishMovementAxis::XYZ;
    FlockComputationMode computationMode = FlockComputationMode::CPU;
    /// For scripts; the flock does not read it.
    Vector2 rotation{1.88f, 6.14f};
    /// The pass's own.
    float _neighbourDistance = 4;
    /// Frames of look-ahead for the obstacles.
    int lookAheadSteps = 3;
    /// Length of the push away from an obstacle.
    float force = 20;
    /// Added to every box's size.
    float colliderSizeOffset = 0;
    std::vector<Handle<Collider>> colliders;
    /// The obstacle records are rebuilt every 0.3 s.
    bool updateAtRuntime = true;
    std::vector<CollisionArea> collisionData;
    int collisionDataLength = 0;
    SimpleCounter refreshCollisionCounter;
    /// This frame's time, for the passes.
    float plinthDeltaTime = 0;
    std::shared_ptr<ThreadProcess> threadProcess;
    std::vector<Handle<FishGroup>> fishGroups;
    /// The pass's own.
    std::vector<int> highPriorityIndexList;
    Vector3 volumeSize;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void UpdateCollisionData();
    void CreateCollisionData();
    void Pass();
    void Steer(const FishGroup& group, FishData& fish, std::size_t index);
    Vector3 Avoidance(Vector3 p, const FishData& fish) const;
    Vector3 Flat(Vector3 vector) const;

    std::mutex m_lock;
    bool m_started = false;
};

} // namespace Game
