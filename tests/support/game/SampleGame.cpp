/*
 * Adds a game server, a chat server and a scripted player to the packed sample. The constructor
 * starts the servers, wraps the test's Lua code into a script, and writes both ports and the
 * script's name to launch.json in the data folder. From there the game runs either as a child
 * process through the base class, or inside the test through Open().
 */
#include "support/game/SampleGame.h"

#include "base/io/Files.h"
#include "engine/assets/SceneLoader.h"
#include "game/platform/SDKInterface.h"
#include "support/Paths.h"

namespace Testing {
namespace {

// This and kAfterPlayer enclose the test's code, which becomes the body of play(). Locals declared
// here are visible to it.
constexpr char kBeforePlayer[] = R"(
    local Game, Robot = require "Game", require "Robot"
    local function Shown(path) return Engine.SceneObject.Find("Hud/Safe/" .. path):GetComponent(Engine.UI.Text).text end
    -- Callers may run the game far faster than the clock, which the chat server cannot follow.
    Chat.ChatUtil.SetPingTime(1e6)
    Chat.ChatUtil.SetConnectingRetryTime(1e6)
    local function play()
)";

// The handler runs before the stack unwinds, so the traceback still shows where the error arose.
constexpr char kAfterPlayer[] = R"(
    end
    return function()
        xpcall(play, function(message)
            Debugger.LogError(debug.traceback(message))
            Engine.Application.Quit(1)
        end)
    end
)";

// The port goes in unquoted, as a JSON number, so the string must hold digits only.
std::string Loopback(const std::string& port) {
    return R"({"address": "127.0.0.1", "port": )" + port + "}";
}

} // namespace

SampleGame::SampleGame(std::string_view player)
    : m_chatServer({Python(), "-B", SourcePath("sample/servers/chat_server.py")}) {
    // The sample starts in the language of the system.
    setenv("LC_ALL", "C.UTF-8", 1);
    // Must come before launch.json is written, since it replaces the initial "0" in m_gamePort
    // with the real port.
    StartGameServer();
    Write("scripts/Player.lua", kBeforePlayer + std::string(player) + kAfterPlayer);
    create_directories(Data());
    Base::WriteFile(Data() / "launch.json", R"({"autoplay": "Player", "game": )" + Loopback(m_gamePort) +
                                                R"(, "chat": )" +
                                                Loopback(m_chatServer.WaitForLine("listening on ")) + "}");
}

void SampleGame::StartGameServer() {
    // A restart asks for the port of the first run, so KillGameServer() has to free it beforehand.
    m_gameServer = std::make_unique<Process>(std::vector<std::string>{
        Python(), "-B", SourcePath("sample/servers/game_server.py"), "--seed", "1", "--port", m_gamePort});
    m_gamePort = m_gameServer->WaitForLine("listening on ");
}

std::unique_ptr<Engine::Host> SampleGame::Open(bool headless) {
    // Package() may run the packer here, and throws if that fails. The host must exist before the
    // hook and the scene load below, and it lives as long as the caller keeps it.
    auto host = std::make_unique<Engine::Host>(
        Engine::Application::Options{.packageFolder = Package(), .dataFolder = Data(), .headless = headless});
    Game::SDKInterface::OnBeforeSceneLoadRuntimeMethod();
    Engine::SceneLoader::Load("Scenes/Entry", Engine::LoadSceneMode::Single);
    return host;
}

} // namespace Testing
