#pragma once

#include "engine/assets/Template.h"
#include "game/gameplay/school/FishData.h"

#include <mutex>
#include <optional>

namespace Game {

class FishSchoolController;

/// A school: its fish records and its anchor, which wanders from target point to target point inside its
/// controller's swimming box or follows a target. The controller steers the fish; the school puts its nodes
/// where the records say. Inert until `Init`. Main thread; the records are shared with the controller's
/// worker under the controller's lock.
class FishGroup final : public Behaviour {
public:
    static void Describe(TypeBuilder<FishGroup>& type);

    /// Gives the school its controller and its anchor, and draws its path unless it follows a target.
    void Init(const Handle<FishSchoolController>& controller);
    /// One step of the anchor, with the frame's time.
    void UpdateGroupAnchor();
    /// Takes the target points from `followTargets`, else `prePositions`, else random ones.
    void GeneratePath(bool isResetIndex);
    /// The anchor and the fish around it.
    void SetGroupPosition(Vector3 position);
    /// A uniform point of the swimming box.
    Vector3 RandomPos() const;
    /// Puts the nodes where the records say, and eases the neighbour radius.
    void ApplyRecords();
    /// Works out where the records put the nodes, so that `ApplyRecords` need only write them. Called by the
    /// controller's pass, under its lock, on whichever thread runs the pass.
    void PlaceFish();

    /// An instance of the template under the school, or, without one, an empty record and no fish.
    FishData AddFish(const Handle<Template>& fishTemplate, float scale);
    FishData AddFish(const Handle<Transform>& node, float scale);
    /// A record as a new fish would get, for no node and not moved by the school.
    FishData CreateBehaviour(float scale) const;
    void ResetSpeed();
    /// The node's look only; nothing for an index out of range.
    void SetScale(int index, float scale);
    void SetScale(const Handle<Transform>& node, float scale);
    /// Destroys the fish's object and forgets it; false for an index out of range.
    bool RemoveFish(int index);
    bool RemoveFish(const Handle<Transform>& node);
    /// -1 for a node that is not in the school.
    int FindFishIndexByTransform(const Handle<Transform>& node) const;
    int GetFishDataIndexByTransform(const Handle<Transform>& node) const {
        return FindFishIndexByTransform(node);
    }
    int GetFishCount() const;
    void AddPrePosition(Vector3 position) { prePositions.push_back(position); }
    /// Zero for an empty school.
    Vector3 CalculateCenterPoint() const;
    /// Replaces the record of the same node.
    void UpdateFishDataByTransform(const FishData& record);

    FishMovementAxis movementAxis = FishMovementAxis::XYZ;
    bool debugDraw = true;
    bool isControllByController = true;
    bool isInsideBox = true;
    /// Ranges of the fish's speeds and turn rates.
    Vector2 speed{2.58f, 6.58f};
    Vector2 rotation{1.88f, 6.14f};
    /// Schools of one priority are neighbours; fish flee the schools of higher ones.
    int priority = 0;
    float spawnRadius = 2;
    float fleeRadius = 1;
    float neighbourDistance = 4;
    /// The radius in effect, which eases towards `neighbourDistance` from almost 0 at `Init`.
    float _neighbourDistance = 1e-5f;
    float neighbourDistanceRateSmoothRate = 10;
    bool followTarget = false;
    Handle<Transform> target;
    std::vector<FishData> fishesData;
    bool recalculatePoints = true;
    /// Share of the way to the point per second.
    float groupAreaSpeed = 0.8f;
    std::vector<Handle<Transform>> followTargets;
    std::vector<Vector3> targetPositions;
    bool isIndexLoop = true;
    std::vector<Vector3> prePositions;
    int currentTargetPosIndex = 0;
    Vector3 groupAnchor;
    /// How many random target points, from the first up to the second, which is left out.
    std::vector<int> targetPointsAmount{2, 5};
    Handle<FishSchoolController> controller;

private:
    /// The school's own space, in which the nodes under it are placed.
    struct SchoolPose {
        Matrix4x4 intoSchool;
        Quaternion unturn;

        /// Exactly, since a placement is only reused for the very pose that it was worked out in.
        bool operator==(const SchoolPose& other) const;
    };

    /// A node's place for one record in one pose: a pure function of the two.
    struct Placement {
        /// The record's own, exactly; a record that a script or the main thread has changed since misses.
        bool IsOf(const FishData& fish) const;

        Vector3 position, velocity;
        Vector3 localPosition;
        /// False for a heading too short to turn the node.
        bool turns = false;
        Quaternion facing, localFacing;
    };

    static Placement Place(const FishData& fish, const SchoolPose& pose);

    void OnDestroy() override;

    /// The controller's lock, which the worker shares; none before Init.
    std::unique_lock<std::mutex> Locked() const;
    FishData Spawn(float scale) const;
    Vector3 InBox(Vector3 point) const;

    /// Shared with the worker under the lock: the pose that the main thread last saw, for the next pass,
    /// and the pose and placements of the last pass.
    std::optional<SchoolPose> m_pose, m_placedIn;
    std::vector<Placement> m_placements;
};

} // namespace Game
