#pragma once

#include "engine/assets/Template.h"
#include "engine/graphics/resources/Image.h"
#include "game/script/assets/LuaAssetHelper.h"
#include "support/game/Bundles.h"
#include "support/game/ScriptHostTest.h"

namespace Testing {

/// The script host with the scripts' asset helper as the global `Assets`, and `NewImage()` to make a
/// CorvidImage.
class ScriptAssetsTest : public ScriptHostTest {
protected:
    void Start() {
        StartHost();
        m_bundlesAtStart = OpenBundles();
        Run(R"(
            Util, Assets = Corvid.Lua.Util, Corvid.Lua.LuaAssetHelper.Instance
            function NewImage(parent) return Engine.SceneObject.New("Image", parent):AddComponent(Engine.UI.CorvidImage) end
        )");
    }

    static void AddPicture(const std::string& path, Engine::Color color = Engine::Color::White()) {
        AddAsset(path, Engine::Image(4, 4, color).EncodePng());
    }

    /// An instance of a template that is in no bundle.
    Engine::Handle<Engine::SceneObject> Spawn(std::string json);

    /// Frames with the ticks that GameRoot would add.
    void Play(int frames = 1);
    /// Plays until the script's expression holds.
    [[nodiscard]] bool PlayUntil(const std::string& expression);
    /// Plays until every bundle that was opened since Start is closed again.
    [[nodiscard]] bool AllIsReleased();

private:
    std::vector<std::string> m_bundlesAtStart;
    int m_spawned = 0;
};

} // namespace Testing
