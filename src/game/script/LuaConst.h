#pragma once

#include <string>

namespace Game {

/// The script folders and debugger switches that scripts may read and change. Main thread only.
struct LuaConst {
    /// The one set, filled from the application's folders on first use.
    static LuaConst& Get();
    LuaConst();

    std::string luaDir;
    std::string tetherDir;
    /// The folder's name on every platform.
    std::string osDir = "Android";
    std::string luaResDir;
    std::string zbsDir;
    bool openLuaSocket = true;
    bool openLuaDebugger = false;
};

} // namespace Game
