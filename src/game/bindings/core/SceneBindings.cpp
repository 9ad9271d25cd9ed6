/*
 * Binds scene handling for scripts: the manager SceneMan, the helper SceneManUtility and the
 * single SceneNode. Bind is registered for the global module because it fills two modules below
 * it, one with the singleton base of SceneMan and one with the classes themselves. Scripts reach
 * the manager through the Instance of that base.
 */
#include "engine/scene/routines/Operation.h"
#include "game/bindings/SingletonClass.h"
#include "game/scenes/SceneMan.h"
#include "game/scenes/SceneManUtility.h"

namespace Game {
namespace {

void BindManager(Module& module) {
    // Where Defaults(true) stands, a script may leave out the last argument, which is then true.
    // SceneAssetPathFormat goes through a lambda that makes a string, so a script gets a copy and
    // has no setter for it. The two callbacks are bound as events here, while SceneNode has
    // variables of the same names.
    Class<SceneMan, Singleton<SceneMan>>(module, "SceneMan")
        .Constructor()
        .Function<&SceneMan::Release>("Release")
        .Function<&SceneMan::LoadSceneSync>("LoadSceneSync", Defaults(true))
        .Function<&SceneMan::UnloadScene>("UnloadScene")
        .Function<&SceneMan::LoadSceneBackground>("LoadSceneBackground", Defaults(true))
        .Function<&SceneMan::LoadSceneBackgroundByID>("LoadSceneBackgroundByID", Defaults(true))
        .Function<&SceneMan::UnloadSceneBackground>("UnloadSceneBackground")
        .Function<&SceneMan::UnloadSceneBackgroundByIDSync>("UnloadSceneBackgroundByIDSync")
        .Function<&SceneMan::UnloadSceneBackgroundSync>("UnloadSceneBackgroundSync")
        .Function<&SceneMan::UnloadSceneBackgroundByID>("UnloadSceneBackgroundByID")
        .Function<&SceneMan::FlushCurSceneFog>("FlushCurSceneFog")
        .Function<&SceneMan::SetCurActiveScene>("SetCurActiveScene")
        .Function<&SceneMan::SetCurActiveSceneByID>("SetCurActiveSceneByID")
        .Function<&SceneMan::ClearAllScenes>("ClearAllScenes")
        .Function<&SceneMan::GetCurActiveSceneName>("GetCurActiveSceneName")
        .Function<&SceneMan::GetCurActiveScene>("GetCurActiveScene")
        .Function<&SceneMan::GetAllScenes>("GetAllScenes")
        .Function<&SceneMan::GetSceneBundleName>("GetSceneBundleName")
        .Function<&SceneMan::IsSceneLoading>("IsSceneLoading")
        .Function<&SceneMan::IsSceneLoaded>("IsSceneLoaded")
        .Function<&SceneMan::IsSceneUnLoading>("IsSceneUnLoading")
        .Function<&SceneMan::TryGetSceneLoadingProgress>("TryGetSceneLoadingProgress")
        .Function<&SceneMan::TryGetSceneUnLoadingProgress>("TryGetSceneUnLoadingProgress")
        .Variable("SceneAssetPathFormat", [] { return std::string(SceneMan::SceneAssetPathFormat); })
        .Event<&SceneMan::onSceneNodeLoaded>("onSceneNodeLoaded")
        .Event<&SceneMan::onSceneNodeUnloaded>("onSceneNodeUnloaded");
}

void Bind(Module& global) {
    // The type argument in the name is the full path of SceneMan, so it has to match the module
    // and the name under which BindManager binds the class.
    SingletonClass<SceneMan>(global.Nested("Framework.Utils.NonPlinth"),
                             {"Singleton", {"Framework.SceneMgr.SceneMan"}});
    // Nested gives the same module for the same path, so this adds to the one that LuaBinder has
    // already made.
    Module& module = global.Nested("Framework.SceneMgr");
    BindManager(module);

    Class<SceneManUtility, Scenes>(module, "SceneManUtility")
        .Constructor()
        .Function<&SceneManUtility::SetActiveScene>("SetActiveScene")
        .Function<&SceneManUtility::SetInactiveScene>("SetInactiveScene")
        .Function<&SceneManUtility::GetAllScenes>("GetAllScenes");

    // Scripts may set the two callbacks of a node, but its name, bundle path, scene and running
    // operation are read-only, so that these change through calls such as Load and Unload and not
    // by assignment.
    Class<SceneNode>(module, "SceneNode")
        .Constructor<std::string>()
        .Function<&SceneNode::Load>("Load", Defaults(true))
        .Function<&SceneNode::LoadSync>("LoadSync", Defaults(true))
        .Function<&SceneNode::Unload>("Unload")
        .Function<&SceneNode::Clear>("Clear")
        .Function<&SceneNode::SetActive>("SetActive")
        .Variable<&SceneNode::onSceneNodeLoaded>("onSceneNodeLoaded")
        .Variable<&SceneNode::onSceneNodeUnloaded>("onSceneNodeUnloaded")
        .ReadOnly<&SceneNode::sceneName>("sceneName")
        .ReadOnly<&SceneNode::sceneBundlePath>("sceneBundlePath")
        .ReadOnly<&SceneNode::scene>("scene")
        .ReadOnly<&SceneNode::sceneAsyncOperation>("sceneAsyncOperation");
}

const Bindings bindings("", Bind);

} // namespace
} // namespace Game
