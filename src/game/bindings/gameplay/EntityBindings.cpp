/*
 * Makes CommonEntityController available to scripts under the module name Gameplay.Entity, which
 * FishBindings.cpp also uses for the fish entity. The class is one registration chain, methods
 * first and then the fields that scripts may read and write, and the static Bindings object takes
 * the function that builds it.
 */
#include "game/bindings/Bindings.h"
#include "game/gameplay/entity/CommonEntityController.h"

namespace Game {
namespace {

using Entity = CommonEntityController;

void Bind(Module& module) {
    // The two ways to play an animation carry different defaults: the AnimPlayer form has an empty
    // string, 0, false and 0, the Animator form 0, -1, 0 and 0. The ornament versions repeat the
    // list of their counterpart, so a changed default has to be entered twice if both are to stay
    // alike.
    Class<Entity, Behaviour>(module, "CommonEntityController")
        .Function<&Entity::Dispose>("Dispose")
        .Function<&Entity::PlayAnimationWithAnimPlayer>("PlayAnimationWithAnimPlayer",
                                                        Defaults(std::string(), 0.0f, false, 0.0f))
        .Function<&Entity::PlayAnimationWithAnimator>("PlayAnimationWithAnimator",
                                                      Defaults(0.0f, -1, 0.0f, 0.0f))
        .Function<&Entity::GetAnimator>("GetAnimator")
        .Function<&Entity::Sync>("Sync")
        .Function<&Entity::PreLoadOrnament>("PreLoadOrnament")
        .Function<&Entity::ShowOrnament>("ShowOrnament", Defaults(false))
        .Function<&Entity::HideOrnament>("HideOrnament", Defaults(false))
        .Function<&Entity::HideAllOrnaments>("HideAllOrnaments", Defaults(false))
        .Function<&Entity::GetOrnamentObj>("GetOrnamentObj")
        .Function<&Entity::PlayOrnamentAnimationWithAnimPlayer>("PlayOrnamentAnimationWithAnimPlayer",
                                                                Defaults(std::string(), 0.0f, false, 0.0f))
        .Function<&Entity::PlayOrnamentAnimationWithAnimator>("PlayOrnamentAnimationWithAnimator",
                                                              Defaults(0.0f, -1, 0.0f, 0.0f))
        .Function<&Entity::CheckOnTheGround>("CheckOnTheGround")
        .Function<&Entity::LoadMainPrefab>("LoadMainPrefab")
        .Function<&Entity::UnloadMainPrefab>("UnloadMainPrefab")
        .Function<&Entity::PreLoadSFX>("PreLoadSFX")
        .Function<&Entity::PlaySFX>("PlaySFX")
        .Function<&Entity::StopSFX>("StopSFX")
        .Function<&Entity::StopAllSFX>("StopAllSFX")
        .Variable<&Entity::syncSpeed>("syncSpeed")
        .Variable<&Entity::boxCollider>("boxCollider")
        .Variable<&Entity::onClickCollider>("onClickCollider")
        .Variable<&Entity::pos>("pos")
        .Variable<&Entity::rot>("rot")
        .Variable<&Entity::isOnTheGround>("isOnTheGround")
        .Variable<&Entity::mainPrefab>("mainPrefab")
        .Variable<&Entity::mainPrefabPath>("mainPrefabPath")
        .Variable<&Entity::onMainPrefabLoaded>("onMainPrefabLoaded");
}

// C++ leaves the order of static initialisation between source files open, so Bind must not count
// on the other user of this module name having been set up first.
const Bindings bindings("Gameplay.Entity", Bind);

} // namespace
} // namespace Game
