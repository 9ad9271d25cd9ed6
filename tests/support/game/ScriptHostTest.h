#pragma once

#include "runtime/tether/LuaState.h"
#include "support/engine/EngineTest.h"

#include <map>

namespace Testing {

/// A headless engine with the real script host: every binding, the looper, the game tables and the audio
/// manager's mixer. Add what the test needs, start the host, then run code in it.
///
///     AddScript("Lamp.lua", "return { lit = true }");
///     AddPool("elementdata.dpc", R"({"fish": [{"tpId": 1}]})");
///     StartHost();
///     Run("assert(require('Lamp').lit)");
class ScriptHostTest : public EngineTest {
protected:
    /// Defines `Main0` to `Main9`, which is all that "Main.lua" must do. That is the script unless one is
    /// added.
    static constexpr char kEmptyMain[] = "for stage = 0, 9 do _G['Main' .. stage] = function() end end ";

    ScriptHostTest();

    /// A script of the game's bundle, by its path in the script folder.
    void AddScript(std::string_view path, std::string code);
    /// A pool file of the data folder, from its JSON source.
    void AddPool(std::string_view file, std::string_view json);

    /// Writes the bundles, opens the tables and runs frames until the start has ended. A failure is logged.
    void StartHost();

    Tether::LuaState& Lua();
    /// Fails the test if the script does.
    void Run(std::string_view code);
    /// The script's error; empty if it has none.
    std::string ErrorOf(std::string_view code);

    /// The two bundles' files by their whole names.
    std::map<std::string, std::string> m_gameBundle;
    std::map<std::string, std::string> m_tetherBundle;
};

} // namespace Testing
