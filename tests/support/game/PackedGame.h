#pragma once

#include "support/Process.h"

#include <memory>

namespace Testing {

/// A copy of the sample that a test changes, packs, serves, and plays with the real program. The test's
/// folder needs a Setup.cmake with `add_dependencies(${target} tidewake tidewake-pack)`.
///
///     PackedGame game;
///     game.SetMain("function GameRoot:CSCALL_Enter() Engine.Application.Quit(7) end");
///     EXPECT_EQ(game.Play().status, 7);
class PackedGame {
public:
    /// Starts the resource server.
    PackedGame();

    /// Change the source folder, by paths such as "scripts/Main.lua".
    void Write(std::string_view name, std::string_view bytes);
    void Remove(std::string_view name);
    /// Replaces "Main.lua" by the code, which finds empty `Main0` to `Main9`, `LuaDLC` and `GameRoot`
    /// defined.
    void SetMain(std::string_view code);

    /// Packs the source if it has changed, each time as a newer build. Throws with the packer's output.
    std::filesystem::path Package();
    std::filesystem::path Data() const { return m_folder / "data"; }
    void StopServer() { m_server.reset(); }
    /// Brings it back on the same port.
    void StartServer();

    /// From now on the program is bound by the permissions of files, as a player's is, even when the tests
    /// run as root.
    void BindByPermissions() { m_boundByPermissions = true; }

    /// Runs `tidewake --headless` with these further arguments, on Data() unless another folder is given.
    std::unique_ptr<Process> Start(const std::vector<std::string>& arguments = {},
                                   const std::filesystem::path& data = {});
    Outcome Play(const std::vector<std::string>& arguments = {});

private:
    TempFolder m_source;
    TempFolder m_folder;
    std::unique_ptr<Process> m_server;
    std::string m_port = "0";
    int m_buildNo = 1;
    bool m_changed = true;
    bool m_boundByPermissions = false;
};

} // namespace Testing
