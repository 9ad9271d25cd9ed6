/*
 * Makes the fish school classes available to scripts under the module name FishSchool: the record
 * of one fish, the group that works on such records, and the controller to which groups and
 * colliders are added. Bind registers them in that order. Some script names differ from the C++
 * names, and overloaded C++ methods are split into script functions with separate names.
 */
#include "game/bindings/Bindings.h"
#include "game/gameplay/school/FishSchoolController.h"

namespace Game {
namespace {

void BindRecords(Module& module) {
    // A script can create a record without arguments and then fill in its fields. rotFwd is a
    // method with the script name get_rotFwd, so it is called and cannot be assigned like the
    // fields below it.
    Class<FishData>(module, "FishData")
        .Constructor()
        .Function<&FishData::rotFwd>("get_rotFwd")
        .Variable<&FishData::position>("position")
        .Variable<&FishData::velocity>("velocity")
        .Variable<&FishData::speed>("speed")
        .Variable<&FishData::rot_speed>("rot_speed")
        .Variable<&FishData::speed_offset>("speed_offset")
        .Variable<&FishData::scale>("scale")
        .Variable<&FishData::isControlledByGroup>("isControlledByGroup")
        .Variable<&FishData::transform>("transform");
}

// ApplyRecords has the script name OnUpdate. neighbourDistance and _neighbourDistance are two
// different fields, told apart by the underscore alone, and the spelling isControllByController is
// part of the script interface.
void BindGroup(Module& module) {
    using Group = FishGroup;
    // AddFish, SetScale and RemoveFish are overloaded, and an overloaded name cannot be deduced as
    // a template argument, so a static_cast picks each signature. The plain script name takes the
    // Template or the int, the name ending in Node takes the Transform: RemoveFish with 3 reaches
    // the int overload, RemoveFishNode the other. If a parameter list changes in FishGroup, the
    // cast has to follow or the build fails. Both AddFish forms return FishData by value, so the
    // result is a record of its own and not a reference into the group.
    Class<Group, Behaviour>(module, "FishGroup")
        .Function<&Group::Init>("Init")
        .Function<&Group::UpdateGroupAnchor>("UpdateGroupAnchor")
        .Function<&Group::GeneratePath>("GeneratePath")
        .Function<&Group::SetGroupPosition>("SetGroupPosition")
        .Function<&Group::RandomPos>("RandomPos")
        .Function<&Group::ApplyRecords>("OnUpdate")
        .Function<static_cast<FishData (Group::*)(const Handle<Template>&, float)>(&Group::AddFish)>(
            "AddFish")
        .Function<static_cast<FishData (Group::*)(const Handle<Transform>&, float)>(&Group::AddFish)>(
            "AddFishNode")
        .Function<&Group::CreateBehaviour>("CreateBehaviour")
        .Function<&Group::ResetSpeed>("ResetSpeed")
        .Function<static_cast<void (Group::*)(int, float)>(&Group::SetScale)>("SetScale")
        .Function<static_cast<void (Group::*)(const Handle<Transform>&, float)>(&Group::SetScale)>(
            "SetScaleNode")
        .Function<static_cast<bool (Group::*)(int)>(&Group::RemoveFish)>("RemoveFish")
        .Function<static_cast<bool (Group::*)(const Handle<Transform>&)>(&Group::RemoveFish)>(
            "RemoveFishNode")
        .Function<&Group::FindFishIndexByTransform>("FindFishIndexByTransform")
        .Function<&Group::GetFishDataIndexByTransform>("GetFishDataIndexByTransform")
        .Function<&Group::GetFishCount>("GetFishCount")
        .Function<&Group::AddPrePosition>("AddPrePosition")
        .Function<&Group::CalculateCenterPoint>("CalculateCenterPoint")
        .Function<&Group::UpdateFishDataByTransform>("UpdateFishDataByTransform")
        .Variable<&Group::debugDraw>("debugDraw")
        .Variable<&Group::isControllByController>("isControllByController")
        .Variable<&Group::isInsideBox>("isInsideBox")
        .Variable<&Group::speed>("speed")
        .Variable<&Group::rotation>("rotation")
        .Variable<&Group::priority>("priority")
        .Variable<&Group::spawnRadius>("spawnRadius")
        .Variable<&Group::fleeRadius>("fleeRadius")
        .Variable<&Group::neighbourDistance>("neighbourDistance")
        .Variable<&Group::_neighbourDistance>("_neighbourDistance")
        .Variable<&Group::followTarget>("followTarget")
        .Variable<&Group::target>("target")
        .Variable<&Group::fishesData>("fishesData")
        .Variable<&Group::recalculatePoints>("recalculatePoints")
        .Variable<&Group::groupAreaSpeed>("groupAreaSpeed")
        .Variable<&Group::followTargets>("followTargets")
        .Variable<&Group::targetPositions>("targetPositions")
        .Variable<&Group::isIndexLoop>("isIndexLoop")
        .Variable<&Group::prePositions>("prePositions")
        .Variable<&Group::currentTargetPosIndex>("currentTargetPosIndex")
        .Variable<&Group::groupAnchor>("groupAnchor")
        .Variable<&Group::targetPointsAmount>("targetPointsAmount");
}

void BindController(Module& module) {
    using Controller = FishSchoolController;
    // movementAxis has the script name FishMovementAxis; the other fields keep their C++ names.
    // colliders and fishGroups are writable next to the methods that add and remove entries, so a
    // script that assigns them skips any further work those methods do.
    Class<Controller, Behaviour>(module, "FishSchoolController")
        .Function<&Controller::AddFishGroup>("AddFishGroup")
        .Function<&Controller::RemoveFishGroup>("RemoveFishGroup")
        .Function<&Controller::AddCollider>("AddCollider")
        .Function<&Controller::RemoveCollider>("RemoveCollider")
        .Function<&Controller::ClearAll>("ClearAll")
        .Function<&Controller::Flee>("Flee")
        .Function<&Controller::GetSeparationVector>("GetSeparationVector")
        .Function<&Controller::VecMag>("VecMag")
        .Variable<&Controller::swimmingAreaWidth>("swimmingAreaWidth")
        .Variable<&Controller::swimmingAreaHeight>("swimmingAreaHeight")
        .Variable<&Controller::swimmingAreaDepth>("swimmingAreaDepth")
        .Variable<&Controller::debugDraw>("debugDraw")
        .Variable<&Controller::movementAxis>("FishMovementAxis")
        .Variable<&Controller::computationMode>("computationMode")
        .Variable<&Controller::rotation>("rotation")
        .Variable<&Controller::lookAheadSteps>("lookAheadSteps")
        .Variable<&Controller::force>("force")
        .Variable<&Controller::colliderSizeOffset>("colliderSizeOffset")
        .Variable<&Controller::colliders>("colliders")
        .Variable<&Controller::updateAtRuntime>("updateAtRuntime")
        .Variable<&Controller::fishGroups>("fishGroups");
}

// The three functions receive the same module, so a class can move from one to another without a
// change to its script path.
void Bind(Module& module) {
    BindRecords(module);
    BindGroup(module);
    BindController(module);
}

const Bindings bindings("FishSchool", Bind);

} // namespace
} // namespace Game
