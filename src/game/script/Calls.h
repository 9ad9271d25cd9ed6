#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

#include <optional>

/// Part of the scripts' static utility interface (see script/util/), which the script components share: calls
/// into the main state, which do nothing without one. Main thread only.
namespace Game::Util {

/// A name may have dots. A missing function is logged and skipped; a failing one throws LuaException.
void CallFunction(std::string_view funcName, const Value::List& args = {});
void CallMethod(std::string_view module, std::string_view func, const Value::List& args = {});

/// The same with the function's results, or nothing if there was no call.
std::optional<Value::List> CallFunctionLazy(std::string_view funcName, const Value::List& args = {});
std::optional<Value::List> CallMethodLazy(std::string_view module, std::string_view func,
                                          const Value::List& args = {});

/// Run a chunk, or require a module. Both log a script's error and carry on.
void ExecuteLuaSnippets(std::string_view code);
void LoadScript(std::string_view name);

/// "a.b" and "a.b.lua" give "LuaUI/a/b.lua".
std::string FileLuaPath(std::string_view name);

} // namespace Game::Util
