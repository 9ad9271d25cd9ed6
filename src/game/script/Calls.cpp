#include "game/script/Calls.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "game/script/LuaScriptMgr.h"
#include "game/script/ScriptError.h"

namespace Game::Util {
namespace {

using Tether::LuaState;

template <class Run>
void RunLogged(Run run) {
    LuaState* const state = LuaScriptMgr::GetMainState();
    if (!state)
        return;
    try {
        run(*state);
    } catch (const Tether::LuaException& error) {
        const ScriptError parts(error.what());
        Log::Error(Format("Lua exception : {0}\n {1}", parts.message, parts.traceback));
    }
}

} // namespace

void CallFunction(std::string_view funcName, const Value::List& args) {
    CallFunctionLazy(funcName, args);
}

void CallMethod(std::string_view module, std::string_view func, const Value::List& args) {
    CallMethodLazy(module, func, args);
}

std::optional<Value::List> CallFunctionLazy(std::string_view funcName, const Value::List& args) {
    LuaState* const state = LuaScriptMgr::GetMainState();
    const Tether::LuaFunction function = state ? state->GetFunction(funcName) : Tether::LuaFunction();
    if (!function)
        return std::nullopt;
    return function.LazyCall(args);
}

std::optional<Value::List> CallMethodLazy(std::string_view module, std::string_view func,
                                          const Value::List& args) {
    return CallFunctionLazy(std::string(module).append(".").append(func), args);
}

void ExecuteLuaSnippets(std::string_view code) {
    RunLogged([&](LuaState& state) { state.DoString(code); });
}

void LoadScript(std::string_view name) {
    RunLogged([&](LuaState& state) { state.Require(name); });
}

std::string FileLuaPath(std::string_view name) {
    constexpr std::string_view kExtension = ".lua";
    if (ToLower(name).ends_with(kExtension))
        name.remove_suffix(kExtension.size());
    return Format("LuaUI/{0}.lua", ReplaceAll(name, ".", "/"));
}

} // namespace Game::Util
