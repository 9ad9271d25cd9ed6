/*
 * Lists the C modules that a state can open and builds the module of classes that the runtime
 * itself supplies. The list is constant data that pairs each name with its open function, and the
 * classes are described in the constructor of RuntimeModule.
 */
#include "runtime/tether/modules/Modules.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "engine/scene/Time.h"
#include "runtime/tether/binding/Class.h"

#include <lua.hpp>

extern "C" {
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_lpeg(lua_State*);
int luaopen_mime_core(lua_State*);
int luaopen_socket_core(lua_State*);
}

namespace Tether {
namespace {

// The included text has to be a string literal, because it forms the initialiser.
constexpr std::string_view kProfilerSource =
#include "profiler.lua.inc"
    ;

int OpenProfiler(lua_State* L) {
    // On failure the loader leaves its message on the stack, which lua_error then raises. The
    // leading @ makes Lua show the chunk name as a file name.
    if (luaL_loadbuffer(L, kProfilerSource.data(), kProfilerSource.size(), "@tether/profiler") != 0)
        return lua_error(L);
    // Runs the chunk and keeps exactly one result, nil if it returns none, as the module's value.
    lua_call(L, 0, 1);
    return 1;
}

// Order matters, as modules are opened from top to bottom. An entry without a third value is
// eager.
constexpr NativeModule kNativeModules[] = {
    {"pb", luaopen_pb},
    {"lpeg", luaopen_lpeg},
    {"bit", luaopen_bit},
    {"socket.core", luaopen_socket_core},
    {"libluabitwise", luaopen_libluabitwise},
    {"libluabpack", luaopen_libluabpack},
    {"liblualongnumber", luaopen_liblualongnumber},
    {"cjson", luaopen_cjson},
    {"cjson.safe", luaopen_cjson_safe},
    {"mime.core", luaopen_mime_core, false},
    {"tether.profiler", OpenProfiler, false},
};

/// With further arguments the text is a format for them.
template <LogLevel Level>
void WriteLog(std::string_view text, const Rest& arguments) {
    // Without arguments the text is written as it is, so format characters in it have no effect.
    Log::Write(Level, arguments.values.empty() ? std::string(text) : FormatValues(text, arguments.values));
}

struct RuntimeModule : Module {
    RuntimeModule() {
        Library(*this, "Debugger")
            .Function<&WriteLog<LogLevel::Info>>("Log")
            .Function<&WriteLog<LogLevel::Warning>>("LogWarning")
            .Function<&WriteLog<LogLevel::Error>>("LogError");
        DescribeLongIntegers(*this);
        Library(Nested("TetherRuntime"), "Clock").Variable<&Engine::Time::FrameCount>("frameCount");
        DescribeDelegateClasses(Nested("TetherRuntime"));
    }
};

} // namespace

std::span<const NativeModule> NativeModules() {
    return kNativeModules;
}

const Module& RuntimeClasses() {
    return NeverDestroyed<RuntimeModule>();
}

} // namespace Tether
