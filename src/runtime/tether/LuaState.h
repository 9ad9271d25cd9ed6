#pragma once

#include "runtime/tether/LuaTable.h"

namespace Tether {

class Module;

/// One Lua virtual machine, with the standard libraries, `int64` and `uint64`, and a `print` that logs.
/// Several may live side by side. Main thread only. Script errors leave as LuaException; using a state after
/// Dispose throws that too.
///
/// The order of a start-up: OpenNativeModules, Install, the search paths, InstallLoader, Start, then scripts.
class LuaState {
public:
    LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;
    ~LuaState();

    /// The oldest state that is still open, or nullptr.
    static LuaState* Main();

    /// Makes pb, lpeg, bit, socket.core, libluabitwise, libluabpack, liblualongnumber, cjson and cjson.safe
    /// ready to be required, and mime.core ready to be opened by that.
    void OpenNativeModules();

    /// Calls the open function of a further C module, and keeps its result for `require` under the name.
    void OpenModule(std::string_view name, int (*open)(lua_State*));

    /// Builds the tables of a tree of bound classes; the root stands for the global table.
    void Install(const Module& root);

    /// Adds a directory to the current file reader's search list.
    void AddSearchPath(std::string_view directory);

    /// Lets `require` find scripts through the current file reader, right after the preloaded modules.
    void InstallLoader();

    /// The environment of the chunks that the loader compiles from now on; an empty table restores the
    /// globals.
    void SetLoaderEnv(const LuaTable& environment);

    /// Runs the base script: "tether.lua" from the current file reader, or else the copy that is built in.
    void Start();
    static std::string_view BaseScript();

    /// Run a chunk and return its results.
    Value::List DoString(std::string_view code, std::string_view chunkName = "LuaState");
    Value::List DoFile(std::string_view name);
    Value Require(std::string_view module);

    /// Look up a global by a name that may have dots. What is missing gives an empty reference and, if asked
    /// for, a warning in the log.
    LuaFunction GetFunction(std::string_view name, bool logMissing = true);
    LuaTable GetTable(std::string_view name, bool logMissing = true);

    LuaTable Globals();
    LuaTable NewTable(int elements = 0, int members = 0);

    /// The script call stack as it is now.
    std::string Traceback();

    /// Releases the references that have been dropped. The looper calls this once a frame.
    void Collect();

    /// A full run of Lua's collector.
    void CollectGarbage();

    /// Closes the state. A script that is running may finish first.
    void Dispose();
    bool IsOpen() const;

    /// For code that works on the stack itself.
    lua_State* Raw() const;

    /// Runs such code, given the state, in protected mode, and returns what it returns: an error that Lua
    /// raises there, also for want of memory or from a collection step, leaves as LuaException.
    template <class Body>
    auto Protected(Body&& body) {
        return ProtectedCall::Run(Open(), 0, body);
    }

private:
    Vm& Open() const;
    /// Calls a native function in protected mode with what push places on the stack.
    template <class Push, class Read>
    auto CallNative(lua_CFunction function, int arguments, int results, Push&& push, Read&& read);
    template <class Push>
    void CallNative(lua_CFunction function, int arguments, Push&& push);
    /// Runs a chunk, with the message handler as its argument if asked.
    Value::List Run(std::string_view code, const std::string& chunkName, bool handing = false);
    Value Lookup(std::string_view name);

    std::shared_ptr<Vm> m_vm;
};

} // namespace Tether
