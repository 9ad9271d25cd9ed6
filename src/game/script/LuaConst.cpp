#include "game/script/LuaConst.h"

#include "base/NeverDestroyed.h"
#include "engine/host/Application.h"
#include "game/core/Prelude.h"

namespace Game {

LuaConst& LuaConst::Get() {
    return NeverDestroyed<LuaConst>();
}

LuaConst::LuaConst()
    : luaDir(Application::PackageFolder().parent_path() / "Lua"),
      tetherDir(Application::PackageFolder() / "Tether/Lua"),
      luaResDir(Application::DataFolder() / osDir / "Lua"), zbsDir(luaResDir + "/mobdebug/") {}

} // namespace Game
