#pragma once

#include "support/Paths.h"
#include "support/Process.h"

namespace Testing {

/// A Python server that is listening. The first argument is the script's path in the checkout.
struct Peer {
    explicit Peer(std::vector<std::string> arguments)
        : process(Command(std::move(arguments))), port(std::stoi(process.WaitForLine("listening on "))) {}

    static std::vector<std::string> Command(std::vector<std::string> arguments) {
        arguments[0] = SourcePath(arguments[0]);
        arguments.insert(arguments.begin(), {Python(), "-B"});
        return arguments;
    }

    Process process;
    int port;
};

inline const std::string kTestPeer = "tests/game/network/peer.py";

} // namespace Testing
