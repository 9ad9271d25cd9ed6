#pragma once

#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"
#include "runtime/tether/LuaState.h"

#include <filesystem>

namespace Engine {
class SceneObject;
}

namespace Tether {
class LuaFileUtils;
class LuaLooper;
} // namespace Tether

namespace Game::Tools {

/// The network harness's own script host, apart from the game's: its own state, libraries, search paths and
/// searcher, reading plain script files under the project root. It runs "NetTest.lua" and then calls the
/// script's "GameInit" once, "GameTick" every frame and "GameLateTick" after the frame's updates. Main
/// thread only.
class TestLuaScriptMgr {
public:
    /// Made on first use, with a scene object "TestLuaScriptMgr" that outlives scenes.
    static TestLuaScriptMgr& Instance();

    /// The project root of a data folder: the folder that holds it when it is named "Assets", else itself.
    static std::filesystem::path ProjectRoot(const std::filesystem::path& dataFolder);

    /// Starts the state and runs "NetTest.lua", making the scene object again after a Close. Throws
    /// LuaException when the script cannot be read or compiled, or has no "GameInit", and StateError when the
    /// host is running already.
    bool Init();

    /// Call "GameTick" with the frame's time in seconds and "GameLateTick", where the script has them.
    void Tick();
    void LateTick();

    Value::List DoFile(std::string_view filename);
    /// The results of the global function, or nothing, with a line in the log, when there is none.
    std::optional<Value::List> CallFunction(std::string_view funcName, const Value::List& args = {});
    void LuaGC();
    Tether::LuaTable NewTable();

    /// Ends the looper, the root object and the state. Tick and LateTick then do nothing until Init.
    void Close();
    bool Release();

    /// Null before Init and after Close.
    Tether::LuaState* luaState() const { return lua.get(); }
    static Tether::LuaState* GetMainState() { return Instance().lua.get(); }
    static Handle<Tether::LuaLooper> GetLooper() { return Instance().loop; }

    Handle<SceneObject> RootObject;

private:
    TestLuaScriptMgr();

    void CreateRoot();
    Tether::LuaState& OpenState() const;
    void OpenLibs();
    void InitStart();
    void InitLuaPath();
    void Start();
    void StartLooper();

    std::unique_ptr<Tether::LuaFileUtils> loader;
    std::unique_ptr<Tether::LuaState> lua;
    Handle<Tether::LuaLooper> loop;
    Tether::LuaFunction Func_Init;
    Tether::LuaFunction Func_Tick;
    Tether::LuaFunction Func_LateTick;
};

} // namespace Game::Tools
