/*
 * Makes the fish and the helpers for the fight with it available to scripts. FishEntity goes under
 * Gameplay.Entity, while BattleHelper and ElseBattleRect go under Gameplay, through two Bindings
 * objects with one function each. Two adapters give scripts a signature that differs from the C++
 * one: the first splits a returned struct into output parameters, the second accepts an argument
 * that FishEntity does not take.
 */
#include "game/bindings/Bindings.h"
#include "game/gameplay/fish/BattleHelper.h"
#include "game/gameplay/fish/ElseBattleRect.h"
#include "game/gameplay/fish/FishEntity.h"

namespace Game {
namespace {

// Splits the RodPull into two output parameters, so a script gets the direction and the value
// separately. Both are written on every call, whatever they held before: a pull with value 250
// leaves force at 250.
void GetRodForceByAngle(FishEntity& self, int rodAngle, FInt3& dir, int& force) {
    const RodPull pull = self.Logic_GetRodForceByAngle(rodAngle);
    dir = pull.dir;
    force = pull.value;
}

// Scripts load every kind of entity with the same arguments; a fish has no animation player.
void LoadMainPrefab(FishEntity& self, const std::string& path, bool /*createAnimPlayer*/, bool async) {
    // A script call with a path, true and false becomes LoadMainPrefab(path, false): the last flag
    // is passed on and the one before it has no effect. Taking the unused parameter out would move
    // async into its position and change what existing calls mean.
    self.LoadMainPrefab(path, async);
}

void BindEntity(Module& module) {
    // The Logic_ and Visual_ entries run in parallel: each Visual_ getter has a Logic_ one with
    // the same ending, while setters such as Logic_SetMass and Logic_SetFishForce exist only with
    // Logic_. A script chooses between the two sets by name. The two entries without a template
    // argument pass a free function whose first parameter is the fish, so scripts call them on the
    // object like the member functions around them.
    Class<FishEntity, Behaviour>(module, "FishEntity")
        .Function<&FishEntity::Dispose>("Dispose")
        .Function<&FishEntity::InitMode>("InitMode")
        .Function<&FishEntity::TickPhysic>("TickPhysic")
        .Function<&FishEntity::SyncVisualPos>("SyncVisualPos")
        .Function<&FishEntity::Logic_ResetValue>("Logic_ResetValue")
        .Function<&FishEntity::Logic_SetMass>("Logic_SetMass")
        .Function<&FishEntity::Logic_SetDrag>("Logic_SetDrag")
        .Function<&FishEntity::Logic_SetFishForce>("Logic_SetFishForce")
        .Function<&FishEntity::Logic_SetRodForce>("Logic_SetRodForce")
        .Function<&FishEntity::Logic_GetPos>("Logic_GetPos", Defaults(false))
        .Function<&FishEntity::Logic_GetPrevAllForce>("Logic_GetPrevAllForce")
        .Function<&FishEntity::Logic_GetVelocity>("Logic_GetVelocity")
        .Function<&FishEntity::Logic_GetRodForceDir>("Logic_GetRodForceDir")
        .Function<&FishEntity::Logic_GetRodForceValue>("Logic_GetRodForceValue")
        .Function<&FishEntity::Logic_GetFishForceDir>("Logic_GetFishForceDir")
        .Function<&FishEntity::Logic_GetFishForceValue>("Logic_GetFishForceValue")
        .Function<&FishEntity::Logic_GetPrevFishForceDir>("Logic_GetPrevFishForceDir")
        .Function<&FishEntity::Logic_GetPrevFishForceValue>("Logic_GetPrevFishForceValue")
        .Function("Logic_GetRodForceByAngle", GetRodForceByAngle)
        .Function<&FishEntity::Logic_GetMaxXByY>("Logic_GetMaxXByY")
        .Function<&FishEntity::Logic_SetMinMaxXPos>("Logic_SetMinMaxXPos")
        .Function<&FishEntity::Visual_GetPos>("Visual_GetPos", Defaults(false))
        .Function<&FishEntity::Visual_GetPrevAllForce>("Visual_GetPrevAllForce")
        .Function<&FishEntity::Visual_GetVelocity>("Visual_GetVelocity")
        .Function<&FishEntity::Visual_GetRodForceDir>("Visual_GetRodForceDir")
        .Function<&FishEntity::Visual_GetRodForceValue>("Visual_GetRodForceValue")
        .Function<&FishEntity::Visual_GetFishForceDir>("Visual_GetFishForceDir")
        .Function<&FishEntity::Visual_GetFishForceValue>("Visual_GetFishForceValue")
        .Function<&FishEntity::Visual_GetPrevFishForceDir>("Visual_GetPrevFishForceDir")
        .Function<&FishEntity::Visual_GetPrevFishForceValue>("Visual_GetPrevFishForceValue")
        .Function("LoadMainPrefab", LoadMainPrefab)
        .Function<&FishEntity::UnloadMainPrefab>("UnloadMainPrefab")
        .Variable<&FishEntity::Debug>("Debug")
        .Variable<&FishEntity::SyncVisual>("SyncVisual")
        .Variable<&FishEntity::syncPosSpeed>("syncPosSpeed")
        .Variable<&FishEntity::syncRotateSpeed>("syncRotateSpeed")
        .Variable<&FishEntity::ObjectDir>("ObjectDir")
        .Variable<&FishEntity::mainPrefab>("mainPrefab")
        .Variable<&FishEntity::mainPrefabPath>("mainPrefabPath")
        .Variable<&FishEntity::onMainPrefabLoaded>("onMainPrefabLoaded")
        .Variable<&FishEntity::FishAnimator>("FishAnimator")
        .Variable<&FishEntity::boxCollider>("boxCollider")
        .Variable<&FishEntity::onClickCollider>("onClickCollider");
}

void BindHelpers(Module& module) {
    // The names ending in 2 are functions of their own and not overloads, so GetRodForceByPosAngle
    // and GetRodForceByPosAngle2 are both reachable and a script has to name the one it means.
    Class<BattleHelper>(module, "BattleHelper")
        .Function<&BattleHelper::GetRodTipPosXZ>("GetRodTipPosXZ")
        .Function<&BattleHelper::GetRodTipPosXY2>("GetRodTipPosXY2")
        .Function<&BattleHelper::GetRodForceByPosAngle2>("GetRodForceByPosAngle2")
        .Function<&BattleHelper::GetRodForceByPosAngle>("GetRodForceByPosAngle")
        .Function<&BattleHelper::GetDashForceDir>("GetDashForceDir")
        .Constructor();

    // The near and far limits are four separate fields, so a script that moves the area has to
    // assign each bound it wants changed.
    Class<ElseBattleRect, Behaviour>(module, "ElseBattleRect")
        .Function<&ElseBattleRect::GetFishWorldPos>("GetFishWorldPos")
        .Function<&ElseBattleRect::SetRandomCastPos>("SetRandomCastPos")
        .Function<&ElseBattleRect::SetFishNode>("SetFishNode")
        .Function<&ElseBattleRect::GetFishDir>("GetFishDir")
        .Function<&ElseBattleRect::GetFishDirAngle>("GetFishDirAngle")
        .Function<&ElseBattleRect::GetFishSpeed>("GetFishSpeed")
        .Function<&ElseBattleRect::ClearFishSpeed>("ClearFishSpeed")
        .Function<&ElseBattleRect::IsInFishingDist>("IsInFishingDist")
        .Function<&ElseBattleRect::GetDashDir>("GetDashDir")
        .Variable<&ElseBattleRect::NearMinX>("NearMinX")
        .Variable<&ElseBattleRect::NearMaxX>("NearMaxX")
        .Variable<&ElseBattleRect::FarMinX>("FarMinX")
        .Variable<&ElseBattleRect::FarMaxX>("FarMaxX")
        .Variable<&ElseBattleRect::FarValue>("FarValue")
        .Variable<&ElseBattleRect::CastDistValue>("CastDistValue")
        .Variable<&ElseBattleRect::FishingDistValue>("FishingDistValue")
        .Variable<&ElseBattleRect::FishNodePos>("FishNodePos");
}

// A Bindings object takes one module name, so classes for a second module need a function and an
// object of their own.
const Bindings entity("Gameplay.Entity", BindEntity);
const Bindings helpers("Gameplay", BindHelpers);

} // namespace
} // namespace Game
