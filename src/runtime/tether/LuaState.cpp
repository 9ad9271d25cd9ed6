/*
 * Sets up a Lua state for the program, runs chunks in it and looks up its values. Most stack work
 * is done by the native functions at the top, which find their arguments at fixed positions and
 * run through CallNative as protected calls, so that a Lua error does not escape as a panic. Open
 * guards access to the machine and throws once the state is disposed. Open states also stand in
 * one shared list, whose first entry is the main state.
 */
#include "runtime/tether/LuaState.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "runtime/tether/LuaFileUtils.h"
#include "runtime/tether/binding/Installer.h"
#include "runtime/tether/modules/Modules.h"
#include "runtime/tether/vm/StopBreakIn.h"
#include "runtime/tether/vm/Vm.h"

namespace Tether {
namespace {

constexpr std::string_view kBaseScript =
#include "tether.lua.inc"
    ;

// The registry key under which SetLoaderEnv leaves the environment that LoadModule gives to its
// chunks.
constexpr const char* kLoaderEnvKey = "tether.loaderEnv";

// In order of construction, so the front is the oldest state still open. A type of its own gives
// the list its own NeverDestroyed instance.
struct OpenStates : std::vector<LuaState*> {};

// Upvalue 1 is the tostring that the constructor found, so a script that later replaces the global
// one does not change print.
int Print(lua_State* L) {
    std::string line;
    // The top is read once, before anything is pushed. Each converted text then lies at top + 1
    // and is popped before the next turn.
    for (int index = 1, top = lua_gettop(L); index <= top; ++index) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        line.append(index > 1 ? "\t" : "").append(ReadText(L, top + 1));
        lua_pop(L, 1);
    }
    Log::Info(line);
    return 0;
}

/// The chunk's name is "@" and a file's name, or "=" and a label.
void Compile(lua_State* L, std::string_view code, const std::string& chunkName) {
    if (luaL_loadbuffer(L, code.data(), code.size(), chunkName.c_str()) != 0)
        throw LuaException(lua_tostring(L, -1));
}

// Follows the protocol of package.loaders: returns the compiled chunk, or a text that require adds
// to its error when no loader finds the module.
int LoadModule(lua_State* L) {
    std::string name(ReadText(L, 1));
    // "ui.main" is read as "ui/main".
    std::ranges::replace(name, '.', '/');
    LuaFileUtils& reader = LuaFileUtils::Instance();
    const auto code = reader.ReadFile(name);
    if (!code) {
        PushText(L, reader.FindFileError(name));
        return 1;
    }
    Compile(L, *code, "@" + name);
    lua_getfield(L, LUA_REGISTRYINDEX, kLoaderEnvKey);
    // Either branch takes the looked-up value off the stack, leaving the chunk on top to be
    // returned. Without a table the chunk keeps the global environment.
    if (lua_istable(L, -1))
        lua_setfenv(L, -2);
    else
        lua_pop(L, 1);
    return 1;
}

int InsertLoader(lua_State* L) {
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    luaL_checktype(L, -1, LUA_TTABLE);
    // Moves the loaders up from the last one down, so that none is overwritten: of four, 4 goes to
    // 5, 3 to 4 and 2 to 3. Slot 1, which looks in package.preload, stays ahead of the new loader
    // in slot 2.
    for (auto index = static_cast<int>(lua_objlen(L, -1)); index >= 2; --index) {
        lua_rawgeti(L, -1, index);
        lua_rawseti(L, -2, index + 1);
    }
    lua_pushcfunction(L, Native<LoadModule>);
    lua_rawseti(L, -2, 2);
    return 0;
}

int KeepLoaderEnv(lua_State* L) {
    // Storing nil, which an empty environment pushes, removes the key again.
    lua_setfield(L, LUA_REGISTRYINDEX, kLoaderEnvKey);
    return 0;
}

/// Takes the module's name and its open function.
int OpenAndKeep(lua_State* L) {
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    // Turns name, result, _LOADED into _LOADED, name, result, the order that lua_rawset needs. A
    // result that is not a table is not recorded here.
    lua_insert(L, 1);
    if (lua_istable(L, 3))
        lua_rawset(L, 1);
    return 0;
}

/// Takes the code, the chunk's name and the chunk's arguments.
int CompileAndRun(lua_State* L) {
    Compile(L, ReadText(L, 1), std::string(ReadText(L, 2)));
    // Puts the chunk below its arguments: code, name, chunk, arguments. With one argument the top
    // is 4, so 4 - 3 = 1 is passed. After the call, everything above the code and the name is a
    // result.
    lua_insert(L, 3);
    lua_call(L, lua_gettop(L) - 3, LUA_MULTRET);
    return lua_gettop(L) - 2;
}

int LookUpDotted(lua_State* L) {
    // A view into the string in slot 1, which stays on the stack and so keeps the view valid.
    std::string_view rest = ReadText(L, 1);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    // Each turn replaces the table on top with one of its fields: "a.b" goes from the globals to
    // a, then to b. A value that is not a table before the last part ends the search with no
    // result. lua_gettable may run metamethods, which is one reason to call this protected.
    while (lua_istable(L, -1)) {
        const std::size_t dot = rest.find('.');
        PushText(L, rest.substr(0, dot));
        lua_gettable(L, -2);
        lua_remove(L, -2);
        if (dot == std::string_view::npos)
            return 1;
        rest.remove_prefix(dot + 1);
    }
    return 0;
}

int InstallTree(lua_State* L) {
    InstallModule(L, *static_cast<const Module*>(lua_touserdata(L, 1)));
    return 0;
}

int CollectAll(lua_State* L) {
    lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
}

// A missing value and one of another kind are treated alike: both give an empty reference and, if
// asked for, the warning.
template <class Reference>
Reference ReferenceOrWarning(const Value& found, bool warn, std::string_view warning, std::string_view name) {
    if (const auto reference = found.Unbox<Reference>())
        return *reference;
    if (warn)
        Log::Warning(Format(warning, name));
    return {};
}

} // namespace

template <class Push, class Read>
auto LuaState::CallNative(lua_CFunction function, int arguments, int results, Push&& push, Read&& read) {
    // Counts what push leaves on the stack, so the number stated by the caller may be higher: Run
    // states 3 but pushes only 2 when it does not hand over the message handler.
    const auto pushCounted = [&](lua_State* L) {
        const int top = lua_gettop(L);
        push(L);
        return lua_gettop(L) - top;
    };
    return ProtectedCall::Call(Open(), function, arguments, results, pushCounted, read);
}

template <class Push>
void LuaState::CallNative(lua_CFunction function, int arguments, Push&& push) {
    CallNative(function, arguments, 0, push, ReadResult<void>);
}

LuaState::LuaState() : m_vm(std::make_shared<Vm>()) {
    lua_State* L = Raw();
    lua_getglobal(L, "tostring");
    lua_pushcclosure(L, Native<Print>, 1);
    lua_setglobal(L, "print");
    Install(RuntimeClasses());
    // Comes after the steps that can throw, since a failed constructor runs no destructor to take
    // the pointer out again.
    NeverDestroyed<OpenStates>().push_back(this);
    StopBreakIn::Target(Main()->Raw());
}

LuaState::~LuaState() {
    Dispose();
}

LuaState* LuaState::Main() {
    const auto& states = NeverDestroyed<OpenStates>();
    return states.empty() ? nullptr : states.front();
}

// Modules that are not eager only leave their open function in package.preload, where require
// finds and runs it on first use.
void LuaState::OpenNativeModules() {
    for (const NativeModule& module : NativeModules()) {
        if (module.eager)
            OpenModule(module.name, module.open);
        else
            GetTable("package.preload").Set(module.name, module.open);
    }
}

void LuaState::OpenModule(std::string_view name, lua_CFunction open) {
    CallNative(OpenAndKeep, 2, [&](lua_State* L) {
        PushText(L, name);
        lua_pushcfunction(L, open);
    });
}

void LuaState::Install(const Module& root) {
    // Light userdata takes a non-const pointer; InstallTree casts it back to const before use.
    CallNative(Native<InstallTree>, 1,
               [&](lua_State* L) { lua_pushlightuserdata(L, const_cast<Module*>(&root)); });
}

void LuaState::AddSearchPath(std::string_view directory) {
    LuaFileUtils::Instance().AddSearchPath(directory);
}

void LuaState::InstallLoader() {
    CallNative(InsertLoader, 0, [](lua_State*) {});
}

void LuaState::SetLoaderEnv(const LuaTable& environment) {
    CallNative(KeepLoaderEnv, 1, [&](lua_State* L) { environment.Push(L); });
}

/// The base script gets the message handler of the program's calls, so that its own calls into scripts
/// report errors in the same words.
void LuaState::Start() {
    // A tether.lua that the current reader finds takes precedence over the built-in script. Both
    // run under the same chunk name.
    const auto delivered = LuaFileUtils::Instance().ReadFile("tether.lua");
    Run(delivered ? *delivered : kBaseScript, "@tether.lua", true);
}

std::string_view LuaState::BaseScript() {
    return kBaseScript;
}

Value::List LuaState::DoString(std::string_view code, std::string_view chunkName) {
    return Run(code, "=" + std::string(chunkName));
}

Value::List LuaState::DoFile(std::string_view name) {
    LuaFileUtils& reader = LuaFileUtils::Instance();
    const auto code = reader.ReadFile(name);
    if (!code)
        throw LuaException("cannot open " + std::string(name) + reader.FindFileError(name));
    return Run(*code, "@" + std::string(name));
}

Value LuaState::Require(std::string_view module) {
    return GetFunction("require").Call<Value>(module);
}

LuaFunction LuaState::GetFunction(std::string_view name, bool logMissing) {
    return ReferenceOrWarning<LuaFunction>(Lookup(name), logMissing, "Lua function {0} not exists", name);
}

LuaTable LuaState::GetTable(std::string_view name, bool logMissing) {
    return ReferenceOrWarning<LuaTable>(Lookup(name), logMissing, "Lua table {0} not exists", name);
}

LuaTable LuaState::Globals() {
    // The globals are reached through a pseudo-index, so no stack slot is asked for.
    return ProtectedCall::Run(Open(), 0, [](lua_State* L) { return LuaTable(L, LUA_GLOBALSINDEX); });
}

LuaTable LuaState::NewTable(int elements, int members) {
    return ProtectedCall::Run(Open(), 1, [&](lua_State* L) {
        PushNewTable(L, elements, members);
        return LuaTable(L, -1);
    });
}

/// Level 0 would be the protected part that reads it.
std::string LuaState::Traceback() {
    return ProtectedCall::Run(Open(), LUA_MINSTACK, [](lua_State* L) {
        luaL_traceback(L, L, nullptr, 1);
        return std::string(lua_tostring(L, -1));
    });
}

void LuaState::Collect() {
    Open().ReleaseDropped(Raw());
}

void LuaState::CollectGarbage() {
    // Must come first: until dropped references are released, the registry still holds their
    // values and the collection would spare them.
    Collect();
    CallNative(CollectAll, 0, [](lua_State*) {});
}

// Safe to repeat, as the destructor calls it even after an explicit call. The state leaves the
// list first, so that the break-in target moves to the next oldest state, or to none, before this
// machine closes.
void LuaState::Dispose() {
    std::erase(NeverDestroyed<OpenStates>(), this);
    StopBreakIn::Target(Main() ? Main()->Raw() : nullptr);
    if (m_vm->IsOpen())
        m_vm->Close();
}

bool LuaState::IsOpen() const {
    return m_vm->IsOpen();
}

lua_State* LuaState::Raw() const {
    return Open().Main();
}

Vm& LuaState::Open() const {
    if (!IsOpen())
        throw LuaException("LuaState has been disposed");
    return *m_vm;
}

// With handing set, the message handler becomes the chunk's only argument.
Value::List LuaState::Run(std::string_view code, const std::string& chunkName, bool handing) {
    const auto push = [&](lua_State* L) {
        PushText(L, code);
        PushText(L, chunkName);
        if (handing)
            lua_rawgeti(L, LUA_REGISTRYINDEX, Vm::kTracebackSlot);
    };
    return CallNative(Native<CompileAndRun>, 3, ProtectedCall::kAllResults, push, ReadValues);
}

// One result is asked for even though LookUpDotted may return none; Lua then fills in nil.
Value LuaState::Lookup(std::string_view name) {
    return CallNative(
        Native<LookUpDotted>, 1, 1, [&](lua_State* L) { PushText(L, name); }, ReadResult<Value>);
}

} // namespace Tether
