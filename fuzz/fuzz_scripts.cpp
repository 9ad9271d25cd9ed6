// Message bodies that reach the scripts: the game server's replies, which the session hands over as byte
// buffers and the scripts decode with their Thrift reader by the descriptions in Network/Server.lua, and
// protobuf data, walked field by field with the `pb` module. A script's error is the clear error; the
// sanitizers judge the native modules underneath.
#include "FuzzEngine.h"
#include "base/Log.h"
#include "runtime/tether/LuaByteBuffer.h"
#include "runtime/tether/LuaFunction.h"
#include "runtime/tether/LuaState.h"

namespace {

using namespace Tether;

// The sample's scripts, beside this folder.
const std::string kScripts =
    (std::filesystem::path(__FILE__).parent_path().parent_path() / "sample/scripts/");

// Server.lua listens on the game's session when it is loaded; here nothing is connected.
constexpr char kReader[] = R"(
    package.path = scriptsFolder .. "?.lua;" .. package.path
    Corvid = { Network = { CorvidSession = { Instance = { LuaThriftReceiver = { Listen = function() end } } } } }
    local Thrift = require "Network.Thrift"
    local Server = require "Network.Server"
    local pb = require "pb"

    local decoders = { [0] = pb.DecodeVarint, [1] = pb.DecodeFixed64, [2] = pb.DecodeBytes, [5] = pb.DecodeFixed32 }

    local function walk(body)
        local position = 1
        while position <= #body do
            local ok, _, wireType, after = pcall(pb.DecodeTag, body, position)
            local decode = ok and decoders[wireType]
            if not decode then return end
            local value
            ok, value, position = pcall(decode, body, after)
            if not ok then return end
            if wireType == 0 then pb.UnZigZag(value) end
        end
    end

    function fuzzReader(body)
        for _, request in pairs(Server) do
            if type(request) == "table" and request.replyFields then
                pcall(Thrift.Decode, request.replyFields, body)
            end
        end
        walk(body)
        pcall(pb.DecodeFloat, body, 1)
        pcall(pb.DecodeDouble, body, 1)
    end
)";

LuaFunction& Reader() {
    static LuaState lua;
    static LuaFunction reader = [] {
        lua.OpenNativeModules();
        lua.Globals().Set("scriptsFolder", kScripts);
        lua.DoString(kReader, "fuzz_scripts");
        return lua.GetFunction("fuzzReader");
    }();
    return reader;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Base::Log::Redirect([](Base::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader().Call(LuaByteBuffer{std::string(Fuzzing::Text(data, size))});
    return 0;
}
