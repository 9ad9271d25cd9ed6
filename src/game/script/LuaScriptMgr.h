#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/routines/Routine.h"
#include "game/script/LuaLoader.h"
#include "game/script/ScriptBundles.h"
#include "runtime/tether/LuaState.h"

namespace Engine {
class SceneObject;
}

namespace Tether {
class LuaLooper;
}

namespace Game {

/// The script host: it starts the game's one Lua state from the script bundles, and closes it when the engine
/// has shut down. docs/scripting.md tells the start from the scripts' side. Main thread only.
class LuaScriptMgr {
public:
    /// Made on first use, with a scene object that outlives scenes.
    static LuaScriptMgr& Instance();
    LuaScriptMgr();

    /// The whole start, one bounded step a frame, from the empty state to the last of `Main0` to `Main9`. The
    /// bundles must be in the data folder and the game tables open. Throws when the game's bundle, "Main.lua"
    /// or one of the ten functions is missing or fails.
    Routine CoInit();

    /// Null before the start and after Close.
    Tether::LuaState* luaState() const { return lua.get(); }
    static Tether::LuaState* GetMainState() { return Tether::LuaState::Main(); }
    /// Throws StateError where those give null.
    Tether::LuaState& OpenState() const;
    static Handle<Tether::LuaLooper> GetLooper() { return Instance().loop; }

    /// The scripts' call stack; empty without a state. Never throws.
    static std::string GetLuaTraceback();
    Tether::LuaTable NewTable() const { return OpenState().NewTable(); }

    /// Finds the scripts' data manager, which GetDB and GetData need.
    void InitFunc();
    /// "none" until InitFunc has run.
    std::string GetCharID() const;
    /// Asks the scripts' network manager. Throws when they have none.
    bool IsNetworkFine();
    /// Empty when the data manager has no such table.
    Tether::LuaTable GetDB(const std::string& name);
    /// The character's record in that table, or what lies under further keys in it.
    template <class... Keys>
    Value GetData(const std::string& name, const Keys&... keys) {
        const Tether::LuaTable db = GetDB(name);
        return db ? db.GetLuaFunction("GetData").Call<Value>(db, GetCharID(), keys...) : Value();
    }

    /// These end the state and the bundles for good. Release does both.
    void Close();
    static void BundleRelease() { Instance().m_bundles.Close(); }
    bool Release();

    /// The script under a search path's full name.
    static std::optional<std::string> LoadLuaFromBundle(std::string_view path);

    /// Precompiled scripts depend on the width of a pointer, so the bundles have a folder for each.
    static constexpr bool isX64 = sizeof(void*) != 4;
    static std::string GetX86orX64Folder() { return isX64 ? "/x64" : "/x32"; }
    static std::string GetByteCodeRuntimeAdditionDir(bool isTether);
    static std::string GetSrcOrByteCodeDir() { return "/Lua"; }

    /// From the entry scene. A packed game takes its scripts as the bundles hold them either way.
    static inline bool UseEditorBC = false;
    /// Runs the module "tether.profiler" from before "Main.lua" until Close.
    bool enableLuaProfiler = false;
    Handle<SceneObject> RootObject;

private:
    Routine CoInitStart();
    Routine CoStartMain();

    void OpenLibs();
    void OpenZbsDebugger(std::string_view address);
    void BundleInit();
    void InitLuaPath();
    void StartLooper();
    void CallMain(int stage);

    Tether::LuaTable FromFacade(std::string_view name) const;

    ScriptBundles m_bundles;
    std::unique_ptr<LuaLoader> loader;
    std::unique_ptr<Tether::LuaState> lua;
    Handle<Tether::LuaLooper> loop;
    Tether::LuaTable profiler;

    Tether::LuaTable m_G;
    Tether::LuaTable m_DataMgrTbl;
    Tether::LuaTable m_NetMgrTbl;
    Tether::LuaFunction m_NetMgrTbl_IsFine;
    std::unordered_map<std::string, Tether::LuaTable> m_DataDBCache;
};

/// Through ScriptHostHooks: the bound classes and the delegate bridge, where the program has them.
void InstallBindings(Tether::LuaState& state);

} // namespace Game
