/*
 * Steers the fish in passes that read and rewrite their records in place under one lock. Each
 * update stores the frame time, refreshes the obstacles when due, updates the anchors, runs the
 * pass itself in CPU mode and then has the schools apply their records; in worker mode the loop
 * started by OnStart runs the same pass. Colliders reach a pass only as CollisionArea records,
 * which UpdateCollisionData fills and CreateCollisionData then counts. These two and the helpers
 * of a pass take no lock themselves, and rely on their caller to hold it.
 */
#include "game/gameplay/school/FishSchoolController.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/types/RegisterType.h"
#include "game/gameplay/school/FlockMath.h"
#include "game/gameplay/school/ThreadManager.h"

namespace Game {
namespace {

using FlockMath::Normalise;

constexpr float kRefreshSeconds = 0.3f;
/// Neighbours beyond this count are not looked for in the rest of a school.
constexpr int kMostNeighbours = 9;

const RegisterType<FishSchoolController, Behaviour> registered("FishSchoolController");

bool Contains(const CollisionArea& box, Vector3 point) {
    const Vector3 end = box.position + box.size;
    return point.x >= box.position.x && point.x <= end.x && point.y >= box.position.y && point.y <= end.y &&
           point.z >= box.position.z && point.z <= end.z;
}

} // namespace

void FishSchoolController::Describe(TypeBuilder<FishSchoolController>& type) {
    type.Field<&FishSchoolController::swimmingAreaWidth>("swimmingAreaWidth")
        .Field<&FishSchoolController::swimmingAreaHeight>("swimmingAreaHeight")
        .Field<&FishSchoolController::swimmingAreaDepth>("swimmingAreaDepth")
        .Field<&FishSchoolController::debugDraw>("debugDraw")
        .Field<&FishSchoolController::movementAxis>("FishMovementAxis")
        .Field<&FishSchoolController::computationMode>("computationMode")
        .Field<&FishSchoolController::lookAheadSteps>("lookAheadSteps")
        .Field<&FishSchoolController::force>("force")
        .Field<&FishSchoolController::colliderSizeOffset>("colliderSizeOffset")
        .Field<&FishSchoolController::colliders>("colliders")
        .Field<&FishSchoolController::updateAtRuntime>("updateAtRuntime")
        .Field<&FishSchoolController::fishGroups>("fishGroups");
}

void FishSchoolController::OnStart() {
    refreshCollisionCounter.Start(kRefreshSeconds);
    highPriorityIndexList.reserve(fishGroups.size());
    // Walks a copy, as do the loops in OnUpdate, so that a call which adds or removes a school
    // cannot invalidate the iteration.
    for (const Handle<FishGroup>& group : std::vector(fishGroups)) {
        if (group)
            group->Init(this);
    }
    // The worker may run a pass before the obstacle records below exist. `collisionDataLength`
    // starts at 0, so such a pass steers without obstacles.
    if (computationMode == FlockComputationMode::CPU_AND_ONE_THREAD)
        threadProcess = ThreadManager::DoTask([this] { ComputeFlockBehaviours(); }, longestWorkerWait);
    const std::lock_guard lock(m_lock);
    UpdateCollisionData();
    CreateCollisionData();
    m_started = true;
}

void FishSchoolController::OnUpdate() {
    {
        // Waits for a running pass to end, so that the frame time and the obstacles do not change
        // in the middle of one.
        const std::lock_guard lock(m_lock);
        plinthDeltaTime = Time::Delta();
        // Start leaves the counter ended, so the first refresh comes without a wait and Reset
        // spaces the later ones.
        if (refreshCollisionCounter.Ended() && updateAtRuntime) {
            UpdateCollisionData();
            refreshCollisionCounter.Reset();
        }
    }
    for (const Handle<FishGroup>& group : std::vector(fishGroups)) {
        if (group)
            group->UpdateGroupAnchor();
    }
    // Placed between the anchors that the pass reads and the records that it leaves to be applied,
    // so CPU mode shows its result in the same frame.
    if (computationMode == FlockComputationMode::CPU)
        ComputeFlockBehaviours();
    for (const Handle<FishGroup>& group : std::vector(fishGroups)) {
        if (group)
            group->ApplyRecords();
    }
}

void FishSchoolController::OnDestroy() {
    ClearAll();
}

// The field is emptied first, so a second call does nothing. EndTask drops the manager's
// reference; when the local one is the last, its release joins the thread. The loop's callback
// holds `this`, so it has to end before the controller goes.
void FishSchoolController::ClearAll() {
    // Joined here, outside the lock that its pass takes.
    if (const std::shared_ptr<ThreadProcess> worker = std::exchange(threadProcess, nullptr))
        ThreadManager::EndTask(worker);
}

void FishSchoolController::AddFishGroup(const Handle<FishGroup>& group) {
    // The search needs no lock, because passes only read the list and changes come from the main
    // thread.
    if (!group || std::ranges::find(fishGroups, group) != fishGroups.end())
        return;
    {
        const std::lock_guard lock(m_lock);
        fishGroups.push_back(group);
    }
    // Called after the lock is released: the mutex is not recursive, so an Init that took it would
    // otherwise deadlock.
    group->Init(this);
}

void FishSchoolController::RemoveFishGroup(const Handle<FishGroup>& group) {
    // Waits for a running pass, so that once this returns no pass reads the removed school.
    const std::lock_guard lock(m_lock);
    std::erase(fishGroups, group);
}

void FishSchoolController::AddCollider(const Handle<Collider>& collider) {
    const std::lock_guard lock(m_lock);
    if (std::ranges::find(colliders, collider) != colliders.end())
        return;
    colliders.push_back(collider);
    UpdateCollisionData();
    CreateCollisionData();
}

void FishSchoolController::RemoveCollider(const Handle<Collider>& collider) {
    const std::lock_guard lock(m_lock);
    const auto found = std::ranges::find(colliders, collider);
    if (found == colliders.end())
        return;
    colliders.erase(found);
    // When the last collider has gone, the first call returns at once and the second sets the
    // length to 0, so the old record is no longer read.
    UpdateCollisionData();
    CreateCollisionData();
}

void FishSchoolController::UpdateCollisionData() {
    if (colliders.empty())
        return;
    if (collisionData.size() != colliders.size())
        collisionData.assign(colliders.size(), {});
    for (std::size_t index = 0; index < colliders.size(); ++index) {
        const Handle<Collider>& collider = colliders[index];
        // One null entry empties the whole list, not just its own place. A CreateCollisionData
        // after it then sets the length to 0.
        if (!collider) {
            Log::Error("One of the Colliders is null!");
            colliders.clear();
            return;
        }
        const Transform& node = collider->GetTransform();
        CollisionArea& area = collisionData[index];
        if (const auto box = collider.As<BoxCollider>()) {
            // A box is kept as its lowest corner and its full size, aligned with the axes. A box
            // of size 2 at scale 3 with an offset of 0.5 is 6.5 wide; centred on 10, it runs from
            // 6.75 to 13.25.
            const Vector3 size =
                Vector3::One() * colliderSizeOffset + Vector3::Scale(node.LocalScale(), box->size);
            area = {node.Position() + box->center - size / 2, size, 0};
        } else if (const auto sphere = collider.As<SphereCollider>()) {
            // Type 1 is a sphere: its centre is in `position` and its radius in `size.x`. Only the
            // x scale counts, so radius 1.5 at scale 2 gives 3.
            area = {node.Position(), {node.LocalScale().x * sphere->radius, 0, 0}, 1};
        } else {
            area = {};
        }
    }
}

void FishSchoolController::CreateCollisionData() {
    // Without colliders one blank record is kept, but the length stays 0 and passes do not read
    // it.
    if (colliders.empty() && collisionData.empty())
        collisionData.assign(1, {});
    collisionDataLength = colliders.empty() ? 0 : static_cast<int>(collisionData.size());
}

// A fish at (3, 0, 0) with speed 2 and heading (0, 0, 1) that flees the origin gets (2, 0, 0) -
// (0, 0, 1) = (2, 0, -1). At the very point it flees, there is no direction and only the negated
// heading remains.
Vector3 FishSchoolController::Flee(const FishData& data, Vector3 from) {
    return Normalise(data.position - from) * data.speed - data.velocity;
}

// The push has length 1 - len / neighbourDistance: at a radius of 4 it is 0.75 for a neighbour at
// 1 and 0.25 for one at 3. `len` must not be 0, which Steer checks.
Vector3 FishSchoolController::GetSeparationVector(Vector3 diff, float len, float neighbourDistance) {
    return diff * Math::Clamp01(1 - len / neighbourDistance) / len;
}

// Steer applies this to positions as well as directions, so in XY mode a fish's z becomes 0.
Vector3 FishSchoolController::Flat(Vector3 vector) const {
    if (movementAxis == FishMovementAxis::XY)
        vector.z = 0;
    else if (movementAxis == FishMovementAxis::XZ)
        vector.y = 0;
    return vector;
}

void FishSchoolController::ComputeFlockBehaviours() {
    const std::lock_guard lock(m_lock);
    // A failure is logged here, so that it neither cuts OnUpdate short nor costs the later passes.
    // Fish already steered keep their new records.
    try {
        Pass();
    } catch (const std::exception& error) {
        Log::Error(Format("A pass of the fish schools failed: {0}", error.what()));
    }
}

void FishSchoolController::Pass() {
    for (const Handle<FishGroup>& handle : fishGroups) {
        FishGroup* group = handle.Get();
        if (!group || !group->isControllByController)
            continue;
        // Records change in place, so later fish see the new positions of earlier ones. Schools
        // skipped above still count as neighbours and threats in Steer.
        for (std::size_t index = 0; index < group->fishesData.size(); ++index) {
            FishData& fish = group->fishesData[index];
            if (fish.isControlledByGroup)
                Steer(*group, fish, index);
        }
        group->PlaceFish();
    }
}

Vector3 FishSchoolController::Avoidance(Vector3 p, const FishData& fish) const {
    Vector3 away;
    if (collisionDataLength == 0)
        return away;
    // With heading (1, 0, 0), 3 steps, speed 2 and a frame of 0.02 s, the tested point lies 0.12
    // ahead.
    const Vector3 ahead =
        p + fish.velocity * static_cast<float>(lookAheadSteps) * fish.speed * plinthDeltaTime;
    for (int index = 0; index < collisionDataLength; ++index) {
        const CollisionArea& area = collisionData[index];
        const bool inside =
            area.type == 0 ? Contains(area, ahead) : Vector3::Distance(ahead, area.position) <= area.size.x;
        const Vector3 centre = area.type == 0 ? area.position + area.size / 2 : area.position;
        // Normalised anew at each hit, so several obstacles turn the push but do not lengthen it
        // beyond `force`.
        if (inside)
            away = Normalise(away + ahead - centre) * force;
    }
    return away;
}

void FishSchoolController::Steer(const FishGroup& group, FishData& fish, std::size_t index) {
    const Vector3 p = Flat(fish.position);
    const Vector3 avoid = Avoidance(p, fish);

    // The anchor counts as the first member, so the divisor is never 0 and a lone fish heads for
    // the anchor. With the anchor at 0, the fish at x = 4 and one neighbour at x = 6, the centre
    // is 3 and the pull points to -x.
    int n = 1;
    Vector3 centre = group.groupAnchor, heading, apart;
    for (const Handle<FishGroup>& handle : fishGroups) {
        const FishGroup* other = handle.Get();
        if (!other || other->priority != group.priority)
            continue;
        const float radius = std::max(other->_neighbourDistance, group._neighbourDistance);
        _neighbourDistance = radius;
        for (std::size_t at = 0; at < other->fishesData.size(); ++at) {
            const FishData& neighbour = other->fishesData[at];
            if (other == &group && at == index)
                continue;
            const Vector3 diff = p - neighbour.position;
            const float distance = diff.Magnitude();
            if (distance >= radius)
                continue;
            // A neighbour at the same point gives no direction and would divide by 0, but it still
            // counts towards the centre and the heading.
            if (distance > 0)
                apart += GetSeparationVector(diff, distance, radius);
            centre += neighbour.position;
            heading += neighbour.velocity;
            // The count carries over, so each later school of this priority still adds one.
            if (++n > kMostNeighbours)
                break;
        }
    }
    const float count = static_cast<float>(n);
    const Vector3 steer = Flat(avoid + heading / count + apart + Normalise(centre / count - p));

    // Rebuilt for each fish. The entries are indexes into `fishGroups`, so they hold only while
    // the lock keeps that list unchanged.
    highPriorityIndexList.clear();
    for (std::size_t at = 0; at < fishGroups.size(); ++at) {
        const FishGroup* other = fishGroups[at].Get();
        if (other && other->priority > group.priority)
            highPriorityIndexList.push_back(static_cast<int>(at));
    }
    FishData here = fish;
    here.position = p;
    Vector3 flight;
    for (const int at : highPriorityIndexList) {
        const FishGroup& other = *fishGroups[at].Get();
        for (const FishData& threat : other.fishesData) {
            if (Vector3::Distance(p, threat.position) < other.fleeRadius)
                flight += Flee(here, threat.position);
        }
    }

    // The share of the old heading that survives the frame. Rate 2 over 0.02 s keeps exp(-0.04),
    // about 0.96, and two frames of 0.01 s keep the same, so turning does not depend on the frame
    // rate.
    const float keep = Math::Clamp01(std::exp(-fish.rot_speed * plinthDeltaTime));
    const Vector3 wanted = Normalise(steer + flight);
    // The blend is not normalised, so a fish slows as it turns: halfway from (1, 0, 0) to (0, 1,
    // 0) the length is about 0.71. The next pass normalises the stored heading before it blends
    // again.
    const Vector3 turned = wanted + (Normalise(fish.velocity) - wanted) * keep;
    fish.position = p + turned * fish.speed * plinthDeltaTime;
    fish.velocity = turned;
}

} // namespace Game
