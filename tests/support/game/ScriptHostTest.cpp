/*
 * Starts the game's real script manager on Lua bundles made up by the test. AddScript() only
 * collects code in memory, and StartHost() writes it out as bundles and runs frames until the
 * manager's start routine has ended. After that, Run() and ErrorOf() execute code in the manager's
 * own Lua state.
 */
#include "support/game/ScriptHostTest.h"

#include "base/text/Strings.h"
#include "game/app/CGameSetting.h"
#include "game/core/CoroutineProxy.h"
#include "game/datapool/DataPoolProxy.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/script/LuaScriptMgr.h"
#include "runtime/coreengine/PoolCompiler.h"
#include "support/game/Bundles.h"
#include "support/game/Sounds.h"

namespace Testing {
namespace {

using namespace Game;

// The map hands over its files in order of name, so the same scripts give the same order of
// entries.
std::string BundleOf(const std::map<std::string, std::string>& files) {
    std::vector<ZipEntry> entries;
    for (const auto& [name, bytes] : files)
        entries.push_back({name, bytes});
    return std::string(ResourcePaths::BUNDLE_OFFSET, '\0') + MakeZip(entries);
}

} // namespace

ScriptHostTest::ScriptHostTest() {
    AddMixer();
    // A default that a test replaces by adding its own "Main.lua", which falls on the same key.
    AddScript("Main.lua", kEmptyMain);
    m_tetherBundle["assets/_luabuild/tether/x64/tether/lua/tether.bytes"] = Tether::LuaState::BaseScript();
}

void ScriptHostTest::AddScript(std::string_view path, std::string code) {
    // "Main.lua" becomes "main.bytes". The extension is replaced before lowering, so it must be
    // given in lower case.
    const std::string name = ToLower(ReplaceAll(path, ".lua", ".bytes"));
    m_gameBundle["assets/_luabuild/lua/x64/lua/" + name] = std::move(code);
}

void ScriptHostTest::AddPool(std::string_view file, std::string_view json) {
    m_data.Write(file, CoreEngine::CompilePool(json));
}

// Scripts have to be added before this call, as the bundles are written just once, here.
void ScriptHostTest::StartHost() {
    m_data.Write("bundles/b_lua.plinth3d", BundleOf(m_gameBundle));
    m_data.Write("bundles/b_tether.plinth3d", BundleOf(m_tetherBundle));
    DataPoolProxy::Instance()->Init(CGameSetting::CurLanguage);
    const RoutineHandle start = CoroutineProxy::Instance()->StartRoutine(LuaScriptMgr::Instance().CoInit());
    // The routine moves on with the engine's frames, so they are run here until it is done.
    while (start.IsRunning())
        Step();
}

Tether::LuaState& ScriptHostTest::Lua() {
    Tether::LuaState* const state = LuaScriptMgr::Instance().luaState();
    // Turns a forgotten StartHost() into a clear error in place of a null dereference.
    if (!state)
        throw StateError("call StartHost first");
    return *state;
}

void ScriptHostTest::Run(std::string_view code) {
    EXPECT_EQ(ErrorOf(code), "");
}

std::string ScriptHostTest::ErrorOf(std::string_view code) {
    try {
        Lua().DoString(code);
        return "";
    } catch (const Tether::LuaException& error) {
        return error.what();
    }
}

} // namespace Testing
