#include "game/script/LuaScriptMgr.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "engine/host/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/script/GameLuaConfig.h"
#include "game/script/LuaConst.h"
#include "game/script/LuaInternalFunction.h"
#include "game/script/ScriptHostHooks.h"
#include "runtime/coreengine/CoreEngine.h"
#include "runtime/tether/LuaLooper.h"

namespace Game {
namespace {

using Tether::LuaException;
using Tether::LuaFunction;
using Tether::LuaState;
using Tether::LuaTable;

constexpr int kMainStages = 10;

std::unique_ptr<LuaScriptMgr>& Slot() {
    return NeverDestroyed<std::unique_ptr<LuaScriptMgr>>();
}

// Scripts run until the last object is destroyed, so their state ends after all of them. A later start, as
// in tests, gets a host of its own.
const FrameHook releaseAtShutdown(FrameStage::Shutdown, [] {
    if (Slot()) {
        Slot()->Release();
        Slot().reset();
    }
});

} // namespace

ScriptHostHooks& ScriptHostHooks::Get() {
    return NeverDestroyed<ScriptHostHooks>();
}

void InstallBindings(Tether::LuaState& state) {
    if (const auto& install = ScriptHostHooks::Get().installBindings)
        install(state);
}

LuaScriptMgr& LuaScriptMgr::Instance() {
    if (!Slot())
        Slot() = std::make_unique<LuaScriptMgr>();
    return *Slot();
}

LuaScriptMgr::LuaScriptMgr() : RootObject(SceneObject::Create("LuaScriptMgr")) {
    KeepAcrossScenes(*RootObject);
}

Routine LuaScriptMgr::CoInit() {
    if (lua)
        throw StateError("the scripts have been started already");
    loader = std::make_unique<LuaLoader>();
    lua = std::make_unique<LuaState>();
    OpenLibs();
    InstallBindings(*lua);
    co_await NextFrame();

    co_await CoInitStart();
    co_await NextFrame();
}

Routine LuaScriptMgr::CoInitStart() {
    BundleInit();
    co_await NextFrame();
    InitLuaPath();
    co_await NextFrame();
    OpenState().InstallLoader();
    co_await NextFrame();
    OpenState().Start();
    co_await NextFrame();
    StartLooper();
    co_await CoStartMain();
}

Routine LuaScriptMgr::CoStartMain() {
    RegisterInternalFunction(OpenState());
    co_await NextFrame();

    if (enableLuaProfiler && !profiler) {
        profiler = OpenState().GetFunction("require").Call<LuaTable>("tether.profiler");
        profiler.GetLuaFunction("start").Call(profiler);
        co_await NextFrame();
    }

    OpenState().DoFile("Main.lua");
    if (const auto& handOver = ScriptHostHooks::Get().handOverTables)
        handOver();
    for (int stage = 0; stage < kMainStages; ++stage) {
        CallMain(stage);
        co_await NextFrame();
    }
}

void LuaScriptMgr::OpenLibs() {
    // Lua's own searchers would run whatever lies in the working directory under a missing module's name.
    for (const char* searchPath : {"path", "cpath"})
        lua->GetTable("package").Set(searchPath, "");
    lua->OpenNativeModules();
    lua->OpenModule("libluaDataPool", luaopen_libluaDataPool);
    if (GameLuaConfig::openZbsDebugger)
        OpenZbsDebugger("localhost");
}

void LuaScriptMgr::OpenZbsDebugger(std::string_view address) {
    LuaConst& layout = LuaConst::Get();
    std::error_code ignored;
    if (!std::filesystem::is_directory(layout.zbsDir, ignored)) {
        Log::Warning("ZeroBraneStudio not install or LuaConst.zbsDir not right");
        return;
    }
    // The socket modules that the debugger needs are among the native ones.
    layout.openLuaSocket = true;
    lua->AddSearchPath(layout.zbsDir);
    lua->Globals().Set("DebugServerIp", address);
}

void LuaScriptMgr::BundleInit() {
    m_bundles.Open(GetX86orX64Folder());
}

void LuaScriptMgr::InitLuaPath() {
    const std::string root = GameLuaConfig::FrameworkRoot();
    const std::string game = root + "/Lua" + GetByteCodeRuntimeAdditionDir(false);
    const std::string tether = root + "/Tether" + GetByteCodeRuntimeAdditionDir(true) + "/Lua";
    for (const std::string& directory :
         {game, game + "/Network", game + "/Network/Thrift", game + "/Network/Msg", tether,
          game + "/Network/Handlers/message", game + "/Network/Handlers/data"})
        OpenState().AddSearchPath(directory);
}

void LuaScriptMgr::StartLooper() {
    loop = RootObject->AddComponent<Tether::LuaLooper>();
    loop->SetState(OpenState());
}

void LuaScriptMgr::CallMain(int stage) {
    const std::string name = Format("Main{0}", stage);
    const LuaFunction main = OpenState().GetFunction(name, false);
    if (!main)
        throw LuaException(Format("Lua function {0} not exists", name));
    main.Call();

    const float progress = 0.75f + static_cast<float>(stage) * 0.07f * 0.005f;
    if (const auto& report = ScriptHostHooks::Get().reportProgress)
        report(progress);
}

std::string LuaScriptMgr::GetLuaTraceback() {
    try {
        LuaState* const state = GetMainState();
        return state ? state->Traceback() : "";
    } catch (const std::exception& error) {
        return std::string("GetLuaTraceback failed: ") + error.what();
    }
}

void LuaScriptMgr::InitFunc() {
    m_G = OpenState().Globals();
    m_DataMgrTbl = FromFacade("DataMgr");
}

std::string LuaScriptMgr::GetCharID() const {
    return m_G ? m_G.Get("game_character_id").ToString() : "none";
}

bool LuaScriptMgr::IsNetworkFine() {
    if (!m_NetMgrTbl)
        m_NetMgrTbl = FromFacade("NetworkMgr");
    if (!m_NetMgrTbl)
        throw LuaException("Get Lua Network Manager Failed.");
    if (!m_NetMgrTbl_IsFine)
        m_NetMgrTbl_IsFine = m_NetMgrTbl.GetLuaFunction("IsFine");
    if (!m_NetMgrTbl_IsFine)
        throw LuaException("Get Lua Function NetworkManager->IsFine Failed.");
    return m_NetMgrTbl_IsFine.Call<bool>(m_NetMgrTbl);
}

LuaTable LuaScriptMgr::GetDB(const std::string& name) {
    if (const auto cached = m_DataDBCache.find(name); cached != m_DataDBCache.end())
        return cached->second;
    if (!m_DataMgrTbl)
        throw StateError("the scripts' data manager is not known");
    const auto db = m_DataMgrTbl.GetLuaFunction("GetDBWithName").Call<LuaTable>(m_DataMgrTbl, name);
    if (db)
        m_DataDBCache.emplace(name, db);
    return db;
}

void LuaScriptMgr::Close() {
    if (const LuaTable running = std::exchange(profiler, {}))
        Guarded([&] { running.GetLuaFunction("stop").Call(running); });
    Destroy(std::exchange(loop, nullptr));
    Destroy(RootObject);
    lua.reset();
    loader.reset();
}

bool LuaScriptMgr::Release() {
    Close();
    BundleRelease();
    return true;
}

std::optional<std::string> LuaScriptMgr::LoadLuaFromBundle(std::string_view path) {
    return Instance().m_bundles.Read(path);
}

std::string LuaScriptMgr::GetByteCodeRuntimeAdditionDir(bool isTether) {
    return GetX86orX64Folder() + (isTether ? "/Tether" : "/Lua");
}

LuaState& LuaScriptMgr::OpenState() const {
    if (!lua)
        throw StateError("the scripts are not running");
    return *lua;
}

LuaTable LuaScriptMgr::FromFacade(std::string_view name) const {
    return OpenState().GetFunction("UIFacade.Get").Call<LuaTable>(name);
}

} // namespace Game
