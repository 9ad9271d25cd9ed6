/*
 * Makes objects from JSON templates and plays frames by hand, either a fixed number or until a
 * script condition or the release of bundles is reached.
 */
#include "ScriptAssetsTest.h"

#include "engine/assets/Resources.h"
#include "game/core/events/GameEventManager.h"

namespace Testing {

using namespace Game;

Handle<SceneObject> ScriptAssetsTest::Spawn(std::string json) {
    // The counter gives each template its own name, so loading never returns an earlier one.
    const std::string name = "Spawned" + std::to_string(++m_spawned);
    m_package.Write(name + ".prefab", json);
    return Instantiate(Resources::Load<Template>(name)->Root());
}

void ScriptAssetsTest::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        GameEventManager::Instance()->Tick();
        LuaAssetHelper::Instance().LateTick();
        Step();
    }
}

bool ScriptAssetsTest::PlayUntil(const std::string& expression) {
    // A frame is played only after the check fails, and the comma's false asks for another try.
    return WaitUntil([&] { return ErrorOf("assert(" + expression + ")").empty() || (Play(), false); }, 30);
}

bool ScriptAssetsTest::AllIsReleased() {
    return WaitUntil([&] { return Play(), OpenBundles() == m_bundlesAtStart; }, 30);
}

} // namespace Testing
