/*
 * Runs the packer, the resource server and the game as child processes around a private copy of
 * the sample. Edits go to the source copy and only mark it as changed; Package() packs when that
 * mark is set, and Start() calls it for each launch. The server comes up in the constructor
 * because its port goes into the packer's command line.
 */
#include "support/game/PackedGame.h"

#include "base/Error.h"
#include "support/Paths.h"

#include <unistd.h>

namespace Testing {
namespace {

// The __index function answers for whatever name is looked up in LuaDLC, so calls to its functions
// do nothing. The text has no line break, so line numbers in the test's own code stay right.
constexpr char kLeastMain[] = "local function nothing() end "
                              "for stage = 0, 9 do _G['Main' .. stage] = nothing end "
                              "LuaDLC = setmetatable({}, { __index = function() return nothing end }) "
                              "GameRoot = {} ";

} // namespace

PackedGame::PackedGame() {
    copy(SourcePath("sample"), m_source.Path(), std::filesystem::copy_options::recursive);
    create_directories(m_folder / "out/server");
    StartServer();
}

void PackedGame::StartServer() {
    // Port 0 lets the system choose on the first start; the number read below is then asked for
    // again on later ones. Call StopServer() before a restart, because the new process is made
    // before the assignment drops the old one.
    m_server = std::make_unique<Process>(
        std::vector<std::string>{Python(), SourcePath("sample/servers/resource_server.py"),
                                 m_folder / "out/server", "--port", m_port});
    m_port = m_server->WaitForLine("listening on ");
}

void PackedGame::Write(std::string_view name, std::string_view bytes) {
    m_source.Write(name, bytes);
    m_changed = true;
}

void PackedGame::Remove(std::string_view name) {
    remove_all(m_source / name);
    m_changed = true;
}

void PackedGame::SetMain(std::string_view code) {
    Write("scripts/Main.lua", kLeastMain + std::string(code));
}

std::filesystem::path PackedGame::Package() {
    // Reads and clears the mark in one step, so a second call without edits returns the same
    // package at once.
    if (std::exchange(m_changed, false)) {
        // The number is raised before use, so the first package is build 2.
        const Outcome packed = RunProgram({BuildPath("bin/tidewake-pack"), "content", m_source.Path(),
                                           m_folder / "out", "--server", "http://127.0.0.1:" + m_port + "/",
                                           "--build-no", std::to_string(++m_buildNo)});
        if (packed.status != 0)
            throw Base::Error(packed.output);
    }
    return m_folder / "out/package";
}

std::unique_ptr<Process> PackedGame::Start(const std::vector<std::string>& arguments,
                                           const std::filesystem::path& data) {
    std::vector<std::string> command;
    // Root passes file permission checks through these two capabilities. Taking them out of the
    // bounding set keeps the program from gaining them when it is executed.
    if (m_boundByPermissions && geteuid() == 0)
        command = {"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"};
    command.insert(command.end(), {BuildPath("bin/tidewake"), "--package", Package(), "--data",
                                   data.empty() ? Data() : data, "--scene", "Scenes/Entry", "--headless"});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<Process>(command);
}

Outcome PackedGame::Play(const std::vector<std::string>& arguments) {
    const auto program = Start(arguments);
    // Waiting first makes the output complete when it is read.
    const int status = program->Wait();
    return {status, program->Output()};
}

} // namespace Testing
