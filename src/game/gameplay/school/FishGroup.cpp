/*
 * Keeps the records of a school's fish, moves the school's anchor and carries the records over to
 * the scene nodes. Init comes first, as it supplies the controller whose lock guards the records.
 * UpdateGroupAnchor then moves the anchor step by step; PlaceFish turns the records into node
 * placements, possibly on the worker, and ApplyRecords writes them to the nodes on the main
 * thread. Fish that the school does not move go the other way: ApplyRecords reads their nodes back
 * into the records.
 */
#include "game/gameplay/school/FishGroup.h"

#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/gameplay/school/FishSchoolController.h"
#include "game/gameplay/school/FlockMath.h"

namespace Game {
namespace {

constexpr float kArrivalDistance = 1;
constexpr float kSpawnTurnShare = 0.3f;
// Compared with a squared length, so it stands for a heading about 0.00001 long.
constexpr float kLeastHeading = 9.99999944e-11f;
constexpr float kMostSpeedOffset = 10;

const RegisterType<FishGroup, Behaviour> registered("FishGroup");

float Between(Vector2 range) {
    return Random::Shared().Range(range.x, range.y);
}

} // namespace

void FishGroup::Describe(TypeBuilder<FishGroup>& type) {
    type.Field<&FishGroup::debugDraw>("debugDraw")
        .Field<&FishGroup::isControllByController>("isControllByController")
        .Field<&FishGroup::isInsideBox>("isInsideBox")
        .Field<&FishGroup::speed>("speed")
        .Field<&FishGroup::rotation>("rotation")
        .Field<&FishGroup::priority>("priority")
        .Field<&FishGroup::spawnRadius>("spawnRadius")
        .Field<&FishGroup::fleeRadius>("fleeRadius")
        .Field<&FishGroup::neighbourDistance>("neighbourDistance")
        .Field<&FishGroup::followTarget>("followTarget")
        .Field<&FishGroup::target>("target")
        .Field<&FishGroup::recalculatePoints>("recalculatePoints")
        .Field<&FishGroup::groupAreaSpeed>("groupAreaSpeed")
        .Field<&FishGroup::followTargets>("followTargets")
        .Field<&FishGroup::isIndexLoop>("isIndexLoop")
        .Field<&FishGroup::prePositions>("prePositions")
        .Field<&FishGroup::targetPointsAmount>("targetPointsAmount");
}

void FishGroup::Init(const Handle<FishSchoolController>& owner) {
    controller = owner;
    // GeneratePath takes no lock itself, because here and in UpdateGroupAnchor it runs with the
    // lock held, and a std::mutex must not be locked twice by one thread.
    const std::lock_guard lock(controller->Lock());
    groupAnchor = controller->GetTransform().Position();
    movementAxis = controller->movementAxis;
    _neighbourDistance = 1e-5f;
    // Without a target or target points the anchor stays at the controller, as when it has nothing to follow.
    if (followTarget) {
        if (target)
            groupAnchor = target->Position();
        return;
    }
    GeneratePath(true);
    // The anchor starts on the first point, so the first step finds that one reached and heads for
    // the second.
    if (!targetPositions.empty())
        groupAnchor = targetPositions.front();
}

void FishGroup::GeneratePath(bool isResetIndex) {
    targetPositions.clear();
    for (const Handle<Transform>& follow : followTargets) {
        if (follow)
            targetPositions.push_back(follow->Position());
    }
    if (targetPositions.empty())
        targetPositions = prePositions;
    if (targetPositions.empty() && controller) {
        // The defaults 2 and 5 give 2 to 4 points. A single entry serves as both bounds, and an
        // empty list counts as 0.
        const int least = targetPointsAmount.empty() ? 0 : targetPointsAmount[0];
        const int count =
            Random::Shared().Range(least, targetPointsAmount.size() < 2 ? least : targetPointsAmount[1]);
        for (int point = 0; point < count; ++point)
            targetPositions.push_back(RandomPos());
    }
    const int last = static_cast<int>(targetPositions.size()) - 1;
    // The path may have become shorter: index 4 with 3 points left becomes 2. The empty path is
    // set apart because std::clamp needs a lower bound that is not above the upper.
    currentTargetPosIndex = isResetIndex || last < 0 ? 0 : std::clamp(currentTargetPosIndex, 0, last);
}

Vector3 FishGroup::RandomPos() const {
    const Vector3 centre = controller->GetTransform().Position(), half = controller->AreaSize() / 2;
    Random& random = Random::Shared();
    const float x = random.Range(centre.x - half.x, centre.x + half.x);
    const float y = random.Range(centre.y - half.y, centre.y + half.y);
    const float z = random.Range(centre.z - half.z, centre.z + half.z);
    return {x, y, z};
}

// Clamps each axis by itself to a box aligned with the world's axes, whatever the controller's
// rotation: with half a size of 10 round the origin, (12, 3, -15) becomes (10, 3, -10).
Vector3 FishGroup::InBox(Vector3 point) const {
    const Vector3 centre = controller->GetTransform().Position(), half = controller->AreaSize() / 2;
    return Vector3::Max(centre - half, Vector3::Min(point, centre + half));
}

void FishGroup::UpdateGroupAnchor() {
    if (!controller)
        return;
    const std::lock_guard lock(controller->Lock());
    // The anchor covers this share of the remaining way: a groupAreaSpeed of 0.8 and a frame of
    // 0.02 s make 0.016, or 0.16 of 10 units. Such steps shrink and do not quite reach the point,
    // hence kArrivalDistance.
    const float step = Time::Delta() * groupAreaSpeed;
    if (!followTarget && !targetPositions.empty()) {
        if (Vector3::Distance(groupAnchor, targetPositions[currentTargetPosIndex]) < kArrivalDistance &&
            ++currentTargetPosIndex >= static_cast<int>(targetPositions.size())) {
            // A new path takes precedence over isIndexLoop. With neither, the index returns to the
            // last point and the anchor stays there.
            if (recalculatePoints)
                GeneratePath(true);
            else
                currentTargetPosIndex = isIndexLoop ? 0 : static_cast<int>(targetPositions.size()) - 1;
        }
        // Checked again, since GeneratePath may have left no points.
        if (!targetPositions.empty())
            groupAnchor += (targetPositions[currentTargetPosIndex] - groupAnchor) * step;
    } else if (followTarget && target) {
        groupAnchor += (target->Position() - groupAnchor) * step;
    } else {
        groupAnchor = controller->GetTransform().Position();
    }
    if (isInsideBox)
        groupAnchor = InBox(groupAnchor);
}

void FishGroup::SetGroupPosition(Vector3 position) {
    const std::unique_lock lock = Locked();
    groupAnchor = position;
    // Only the records move here; a fish that follows its node gets the node's position back in
    // ApplyRecords.
    for (FishData& fish : fishesData)
        fish.position = position + FlockMath::InsideUnitSphere(Random::Shared()) * spawnRadius;
}

FishData FishGroup::Spawn(float scale) const {
    Random& random = Random::Shared();
    FishData fish;
    fish.position = groupAnchor + FlockMath::InsideUnitSphere(random) * spawnRadius;
    const Quaternion facing = controller ? controller->GetTransform().Rotation() : Quaternion();
    Quaternion turn = Quaternion::Slerp(facing, FlockMath::RandomRotation(random), kSpawnTurnShare);
    // Flat schools spawn in the world's plane y = 0 or z = 0, not at the anchor's height or depth.
    if (movementAxis == FishMovementAxis::XZ) {
        fish.position.y = 0;
        turn.y = 0;
    } else if (movementAxis == FishMovementAxis::XY) {
        fish.position.z = 0;
        turn.z = 0;
    }
    // The Euler angles stand for the first heading, as the scripts' schools were tuned with.
    fish.velocity = turn.EulerAngles();
    fish.speed = Between(speed);
    fish.rot_speed = Between(rotation);
    fish.scale = scale;
    return fish;
}

FishData FishGroup::CreateBehaviour(float scale) const {
    return Spawn(scale);
}

FishData FishGroup::AddFish(const Handle<Template>& fishTemplate, float scale) {
    if (!fishTemplate)
        return {};
    const Handle<SceneObject> fish = Instantiate(fishTemplate->Root(), &GetTransform());
    return fish ? AddFish(&fish->GetTransform(), scale) : FishData{};
}

FishData FishGroup::AddFish(const Handle<Transform>& node, float scale) {
    FishData fish = Spawn(scale);
    fish.isControlledByGroup = true;
    fish.speed_offset = Random::Shared().Range(0.0f, kMostSpeedOffset);
    fish.transform = node;
    node->SetParent(&GetTransform());
    node->SetPosition(fish.position);
    node->SetRotation({});
    node->SetLocalScale(Vector3::One() * scale);
    // Adding may move the vector's storage, so the worker must not be reading it. The caller gets
    // a copy; changes to that reach the school only through UpdateFishDataByTransform.
    const std::unique_lock lock = Locked();
    fishesData.push_back(fish);
    return fish;
}

void FishGroup::ResetSpeed() {
    const std::unique_lock lock = Locked();
    for (FishData& fish : fishesData) {
        fish.speed = Between(speed);
        fish.rot_speed = Between(rotation);
    }
}

void FishGroup::SetScale(int index, float scale) {
    if (index >= 0 && index < GetFishCount() && fishesData[index].transform)
        fishesData[index].transform->SetLocalScale(Vector3::One() * scale);
}

void FishGroup::SetScale(const Handle<Transform>& node, float scale) {
    SetScale(FindFishIndexByTransform(node), scale);
}

bool FishGroup::RemoveFish(int index) {
    if (index < 0 || index >= GetFishCount())
        return false;
    const Handle<Transform> node = fishesData[index].transform;
    {
        const std::unique_lock lock = Locked();
        fishesData.erase(fishesData.begin() + index);
    }
    // Destroyed only after the lock is released, so that nothing this sets off waits for a lock
    // that its own thread holds.
    if (node)
        Destroy(node->Owner());
    return true;
}

bool FishGroup::RemoveFish(const Handle<Transform>& node) {
    return RemoveFish(FindFishIndexByTransform(node));
}

int FishGroup::FindFishIndexByTransform(const Handle<Transform>& node) const {
    const auto found = std::ranges::find(fishesData, node, &FishData::transform);
    return found == fishesData.end() ? -1 : static_cast<int>(found - fishesData.begin());
}

int FishGroup::GetFishCount() const {
    return static_cast<int>(fishesData.size());
}

Vector3 FishGroup::CalculateCenterPoint() const {
    if (fishesData.empty())
        return {};
    Vector3 sum;
    for (const FishData& fish : fishesData)
        sum += fish.position;
    return sum / static_cast<float>(fishesData.size());
}

void FishGroup::UpdateFishDataByTransform(const FishData& record) {
    const int index = FindFishIndexByTransform(record.transform);
    if (index < 0)
        return;
    const std::unique_lock lock = Locked();
    fishesData[index] = record;
}

bool FishGroup::SchoolPose::operator==(const SchoolPose& other) const {
    return intoSchool == other.intoSchool && unturn.x == other.unturn.x && unturn.y == other.unturn.y &&
           unturn.z == other.unturn.z && unturn.w == other.unturn.w;
}

// Place reads nothing else of the record, so a changed speed or scale leaves the placement valid.
bool FishGroup::Placement::IsOf(const FishData& fish) const {
    return position.x == fish.position.x && position.y == fish.position.y && position.z == fish.position.z &&
           velocity.x == fish.velocity.x && velocity.y == fish.velocity.y && velocity.z == fish.velocity.z;
}

// Touches neither the nodes nor the school, so the worker can run it too. It works out world and
// local values, as a node may have left the school: for a school turned by 90 degrees about y, a
// heading at 120 degrees is 30 locally.
FishGroup::Placement FishGroup::Place(const FishData& fish, const SchoolPose& pose) {
    Placement placement{.position = fish.position,
                        .velocity = fish.velocity,
                        .localPosition = pose.intoSchool.MultiplyPoint(fish.position),
                        .turns = fish.rotFwd().SqrMagnitude() >= kLeastHeading};
    if (placement.turns) {
        placement.facing = Quaternion::LookRotation(fish.rotFwd(), Vector3::Up());
        placement.localFacing = pose.unturn * placement.facing;
    }
    return placement;
}

// Records without a node are placed too, so that both lists share their indexes. Before the first
// ApplyRecords there is no pose and the list stays empty.
void FishGroup::PlaceFish() {
    m_placedIn = m_pose;
    m_placements.resize(m_pose ? fishesData.size() : 0);
    for (std::size_t index = 0; index < m_placements.size(); ++index)
        m_placements[index] = Place(fishesData[index], *m_pose);
}

// The last pass placed the fish in the school's pose as the main thread saw it then; where the school has
// moved since, or a record has changed, the placement is worked out here.
void FishGroup::ApplyRecords() {
    const std::unique_lock lock = Locked();
    const Transform& school = GetTransform();
    m_pose = SchoolPose{school.WorldToLocal(), school.Rotation().Inverse()};
    // m_pose is set at this point, so an m_placedIn that is still empty compares unequal and the
    // placements are worked out anew.
    const bool placed = m_placedIn == m_pose;
    for (std::size_t index = 0; index < fishesData.size(); ++index) {
        FishData& fish = fishesData[index];
        if (!fish.transform)
            continue;
        Transform& node = *fish.transform;
        if (fish.isControlledByGroup && isControllByController) {
            // Fish added since the pass have no placement yet; after a removal the indexes shift,
            // and IsOf rejects a neighbour's placement.
            const bool known = placed && index < m_placements.size() && m_placements[index].IsOf(fish);
            const Placement placement = known ? m_placements[index] : Place(fish, *m_pose);
            // Local values hold only for a direct child; a node moved elsewhere gets world values.
            const bool under = node.Owner().Parent() == &Owner();
            under ? node.SetLocalPosition(placement.localPosition) : node.SetPosition(fish.position);
            if (placement.turns)
                under ? node.SetLocalRotation(placement.localFacing) : node.SetRotation(placement.facing);
        } else {
            fish.position = node.Position();
            fish.velocity = node.Forward();
        }
    }
    const float smooth = Time::SmoothDelta();
    // With a smoothed frame of 0.02 s and a rate of 10 the radius covers 0.002 of the gap, about
    // 0.008 of 4. The rate itself then eases from 10 to 9.82 and on towards 1, so the share
    // covered grows with time.
    if (_neighbourDistance != neighbourDistance)
        _neighbourDistance += (neighbourDistance - _neighbourDistance) *
                              Math::Clamp01(smooth / neighbourDistanceRateSmoothRate);
    neighbourDistanceRateSmoothRate += (1 - neighbourDistanceRateSmoothRate) * Math::Clamp01(smooth);
}

// The mutex is not recursive, so a method that calls this must not run inside another that holds
// the lock.
std::unique_lock<std::mutex> FishGroup::Locked() const {
    return controller ? std::unique_lock(controller->Lock()) : std::unique_lock<std::mutex>();
}

void FishGroup::OnDestroy() {
    if (controller)
        controller->RemoveFishGroup(this);
}

} // namespace Game
