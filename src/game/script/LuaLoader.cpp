#include "game/script/LuaLoader.h"

#include "game/script/LuaScriptMgr.h"

namespace Game {

std::optional<std::string> LuaLoader::ReadFile(std::string_view name) {
    for (const std::string& path : Candidates(name)) {
        if (auto script = LuaScriptMgr::LoadLuaFromBundle(path))
            return script;
    }
    ScriptBundles::ReportMissing();
    return std::nullopt;
}

} // namespace Game
