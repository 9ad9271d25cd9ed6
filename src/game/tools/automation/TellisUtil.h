#pragma once

#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

#include <optional>
#include <string>

namespace Game::Tools {

class TellisManager;

/// Starts and ends the automation server, which lets a test driver inspect and operate the game. It has no
/// password: while it runs, any process that can reach its ports can run scripts in the game. Main thread.
class TellisUtil {
public:
    /// The address both servers listen on; another than the loopback one is warned about.
    static inline std::string listenAddress = "127.0.0.1";
    /// The first request port tried; 0 lets the system choose both ports.
    static inline int port = 5001;

    /// "[ADDRESS:]PORT", as the command line gives it.
    struct Endpoint {
        /// None keeps the loopback address.
        std::optional<std::string> address;
        int port = 0;
    };
    /// Throws ArgumentError, saying what is wrong, for an address that is no IP address or a port outside 0
    /// to 65525 (the push port may lie up to 10 above it).
    static Endpoint ParseEndpoint(const std::string& text);

    /// Creates the kept object "tellisMgr" with the server, once.
    static void Init();
    /// Destroys it, if there is one.
    static void Release();

    static inline Handle<TellisManager> tellisMgr;
};

} // namespace Game::Tools
