/*
 * Keeps its object across scene loads, then goes through a table of key and scene pairs every
 * frame and asks the scene manager for each scene whose key has just gone down.
 */
#include "game/tools/dev/SceneManTest.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/scenes/SceneMan.h"

namespace Game::Tools {
namespace {

const RegisterType<SceneManTest, Behaviour> registered("Framework.Test.SceneManTest");

// A further key needs only another pair here and a larger array size.
constexpr std::array<std::pair<char, const char*>, 3> kScenes{
    {{'e', "A02_0desert"}, {'r', "A01_0ship"}, {'t', "A01_1ship"}}};

} // namespace

void SceneManTest::OnStart() {
    KeepAcrossScenes(Owner());
}

void SceneManTest::OnUpdate() {
    for (const auto& [key, scene] : kScenes) {
        if (Input::WentDown(KeyOf(key)))
            SceneMan::Instance()->LoadSceneBackground(scene, true);
    }
}

} // namespace Game::Tools
