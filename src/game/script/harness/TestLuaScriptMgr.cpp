/*
 * Runs a separate Lua state for the network harness, held by one instance that is made on demand.
 * Init builds the state, opens its libraries, installs bindings and search paths, runs the script
 * and adds the looper; each step relies on those before it. Tick and LateTick quietly skip when
 * there is no state, while the calls that go through OpenState throw. Close undoes it all, and
 * Init may then follow again.
 */
#include "game/script/harness/TestLuaScriptMgr.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/script/LuaInternalFunction.h"
#include "game/script/LuaScriptMgr.h"
#include "runtime/tether/LuaException.h"
#include "runtime/tether/LuaFileUtils.h"
#include "runtime/tether/LuaLooper.h"

#include <lua.hpp>

namespace Game::Tools {
namespace {

std::unique_ptr<TestLuaScriptMgr> instance;

// The host's scene object and state end with the engine, as the game's do.
const FrameHook closeAtShutdown(FrameStage::Shutdown, [] {
    // The pointer is tested directly because Instance() would create a host just to close it.
    if (instance)
        instance->Close();
    instance.reset();
});

// A missing function is only a warning here; Start decides that "GameInit" is the one it cannot do
// without.
Tether::LuaFunction FindGlobal(Tether::LuaState& state, const char* name) {
    Tether::LuaFunction function = state.GetFunction(name, false);
    if (!function)
        Log::Warning(std::string("NetTest.lua has no function ") + name);
    return function;
}

} // namespace

TestLuaScriptMgr& TestLuaScriptMgr::Instance() {
    if (!instance)
        instance.reset(new TestLuaScriptMgr());
    return *instance;
}

TestLuaScriptMgr::TestLuaScriptMgr() {
    CreateRoot();
}

void TestLuaScriptMgr::CreateRoot() {
    RootObject = SceneObject::Create("TestLuaScriptMgr");
    KeepAcrossScenes(*RootObject);
}

// A trailing separator leaves a path without a file name, so it is dropped before the comparison:
// "/work/Demo/Assets/" becomes "/work/Demo/Assets" and gives "/work/Demo", while
// "/work/Demo/Data/" gives "/work/Demo/Data".
std::filesystem::path TestLuaScriptMgr::ProjectRoot(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder.lexically_normal();
    const std::filesystem::path trimmed = folder.has_filename() ? folder : folder.parent_path();
    return trimmed.filename() == "Assets" ? trimmed.parent_path() : trimmed;
}

bool TestLuaScriptMgr::Init() {
    if (lua)
        throw StateError("the harness's scripts have been started already");
    // Close destroys the root object, so a restart needs a new one for StartLooper to attach to.
    if (!RootObject)
        CreateRoot();
    loader = std::make_unique<Tether::LuaFileUtils>();
    lua = std::make_unique<Tether::LuaState>();
    OpenLibs();
    // Clears whatever opening the libraries left on the Lua stack.
    lua_settop(lua->Raw(), 0);
    InstallBindings(*lua);
    // If this throws, the state stays in place, so Close must be called before Init can be tried
    // again.
    InitStart();
    return true;
}

void TestLuaScriptMgr::OpenLibs() {
    // Lua's own searchers would run whatever lies in the working directory under a missing module's name.
    for (const char* searchPath : {"path", "cpath"})
        lua->GetTable("package").Set(searchPath, "");
    lua->OpenNativeModules();
}

void TestLuaScriptMgr::InitStart() {
    InitLuaPath();
    lua->InstallLoader();
    lua->Start();
    Start();
    StartLooper();
}

void TestLuaScriptMgr::InitLuaPath() {
    const std::string root = ProjectRoot(Application::DataFolder()).string();
    for (const char* folder :
         {"/Lua", "/Lua/Network/Thrift", "/Lua/Network/Msg", "/Lua/Network/Utils", "/Assets/Tether/Lua"})
        lua->AddSearchPath(root + folder);
    Log::Warning(root + "/Lua");
}

void TestLuaScriptMgr::Start() {
    // Registered before the file runs, so that its top-level code can already use these functions.
    RegisterInternalFunction(*lua);
    lua->DoFile("NetTest.lua");
    Func_Tick = FindGlobal(*lua, "GameTick");
    Func_LateTick = FindGlobal(*lua, "GameLateTick");
    Func_Init = FindGlobal(*lua, "GameInit");
    if (!Func_Init)
        throw Tether::LuaException("NetTest.lua has no function GameInit");
    Func_Init.Call();
}

void TestLuaScriptMgr::StartLooper() {
    // The looper is added last, after "GameInit" has returned; if the script fails earlier, none
    // is made.
    loop = RootObject->AddComponent<Tether::LuaLooper>();
    loop->SetState(*lua);
}

void TestLuaScriptMgr::Tick() {
    if (lua && Func_Tick)
        Func_Tick.Call(Time::Delta());
}

void TestLuaScriptMgr::LateTick() {
    if (lua && Func_LateTick)
        Func_LateTick.Call();
}

Value::List TestLuaScriptMgr::DoFile(std::string_view filename) {
    return OpenState().DoFile(filename);
}

std::optional<Value::List> TestLuaScriptMgr::CallFunction(std::string_view funcName,
                                                          const Value::List& args) {
    const Tether::LuaFunction function = OpenState().GetFunction(funcName, false);
    // Nothing is returned for a missing function, which callers can tell from the empty list of a
    // function without results.
    if (!function) {
        Log::Warning(Format("Lua function {0} not exists", funcName));
        return std::nullopt;
    }
    return function.LazyCall(args);
}

void TestLuaScriptMgr::LuaGC() {
    OpenState().CollectGarbage();
}

Tether::LuaTable TestLuaScriptMgr::NewTable() {
    return OpenState().NewTable();
}

void TestLuaScriptMgr::Close() {
    // The order matters: the looper goes before the state it was given, the function references
    // are dropped while the state still exists, and the loader outlives the state.
    Destroy(std::exchange(loop, nullptr));
    Destroy(RootObject);
    Func_Init = Func_Tick = Func_LateTick = {};
    if (lua)
        lua->Dispose();
    lua.reset();
    loader.reset();
}

bool TestLuaScriptMgr::Release() {
    Close();
    return true;
}

Tether::LuaState& TestLuaScriptMgr::OpenState() const {
    if (!lua)
        throw StateError("the harness's scripts are not running");
    return *lua;
}

} // namespace Game::Tools
