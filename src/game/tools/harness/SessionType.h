#pragma once

namespace Game::Tools {

/// Which test the network harness runs.
enum class SessionType : int {
    /// A native Thrift session to the test server.
    NATIVE = 0,
    /// The harness's own script host, running "NetTest.lua".
    LUA = 1,
};

} // namespace Game::Tools
