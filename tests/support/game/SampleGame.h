#pragma once

#include "engine/host/Host.h"
#include "support/game/PackedGame.h"

namespace Testing {

/// The sample with its game and chat servers running, and a script in the player's place.
///
///     SampleGame game("Robot.Cast() print(Robot.Fight(Robot.Carefully)) Engine.Application.Quit(0)");
///     EXPECT_THAT(game.Play().output, HasSubstr("caught"));
class SampleGame : public PackedGame {
public:
    /// The code runs as a coroutine. It finds the sample's `Game` and `Robot`, and `Shown(path)`, the text of
    /// a label of the HUD. An error in it ends the run with status 1.
    explicit SampleGame(std::string_view player);

    void KillGameServer() { m_gameServer.reset(); }
    /// Brings it back on the same port.
    void StartGameServer();

    /// Starts the client in this process, for a caller that runs its frames.
    std::unique_ptr<Engine::Host> Open(bool headless = true);

private:
    std::unique_ptr<Process> m_gameServer;
    std::string m_gamePort = "0";
    Process m_chatServer;
};

} // namespace Testing
