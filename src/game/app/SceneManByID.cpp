/*
 * Gives SceneMan's loading, unloading and activation a form that takes a template id: SceneNameOf
 * turns the id into a name, and the method of the same kind that takes names does the work.
 */
#include "base/Log.h"
#include "base/text/Format.h"
#include "game/app/GP_Consts.h"
#include "game/scenes/SceneMan.h"

namespace Game {
namespace {

std::optional<std::string> SceneNameOf(int id) {
    const auto name = GP_Consts::Get_SCENE_NAME(id);
    if (!name)
        Log::Error(Format("No scene has the template id {0}", id));
    return name;
}

} // namespace

bool SceneMan::LoadSceneBackgroundByID(int id, bool loadFromBundle) {
    const auto name = SceneNameOf(id);
    // An unknown id is logged by SceneNameOf and gives false, without any load being tried.
    return name && LoadSceneBackground(*name, loadFromBundle);
}

void SceneMan::UnloadSceneBackgroundByID(int id) {
    if (const auto name = SceneNameOf(id))
        UnloadSceneBackground(*name);
}

void SceneMan::UnloadSceneBackgroundByIDSync(int id) {
    if (const auto name = SceneNameOf(id))
        UnloadSceneBackgroundSync(*name);
}

bool SceneMan::SetCurActiveSceneByID(int sceneID) {
    const auto name = SceneNameOf(sceneID);
    return name && SetCurActiveScene(*name);
}

} // namespace Game
