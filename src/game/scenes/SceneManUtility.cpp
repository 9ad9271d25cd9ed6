#include "game/scenes/SceneManUtility.h"

#include "game/scenes/SceneEx.h"

#include <filesystem>

namespace Game {
namespace {

Handle<Scene> FindByFileName(const std::filesystem::path& sceneName) {
    return Scenes::Find(sceneName.filename().string());
}

} // namespace

bool SceneManUtility::SetActiveScene(const std::string& sceneName) {
    const Handle<Scene> scene = FindByFileName(sceneName);
    const bool accepted = SetActive(scene);
    SceneEx::SetActive(scene, true);
    return accepted;
}

void SceneManUtility::SetInactiveScene(const std::vector<std::string>& inactiveSceneNames) {
    for (const std::string& name : inactiveSceneNames)
        SceneEx::SetActive(FindByFileName(name), false);
}

} // namespace Game
