/*
 * Builds a command line with one subcommand for a whole game and one for a single table file. Each
 * Add function ties options to a block of arguments and leaves a callback that does the work once
 * parsing has filled it.
 */
#include "apps/RunCommandLine.h"
#include "apps/pack/ContentPacker.h"
#include "apps/pack/TablePacker.h"
#include "base/io/Files.h"

namespace {

void AddContentCommand(CLI::App& program) {
    // Shared with the callback, because the options write into this block and the callback reads
    // it after this function has returned.
    const auto options = std::make_shared<Pack::ContentOptions>();
    CLI::App& command =
        *program.add_subcommand("content", "Pack a game into its package and its server folder");
    command.add_option("SOURCE", options->source, "A folder laid out like sample/")->required();
    command.add_option("OUT", options->output, "The folder that gets package/ and server/")->required();
    command.add_option("--server", options->serverUrl, "The address at which OUT/server/ will be served")
        ->required();
    command.add_option("--build-no", options->buildNo, "The server's build number")->capture_default_str();
    command.callback([options] {
        for (const std::string& warning : Pack::PackContent(*options))
            std::cerr << "tidewake-pack: warning: " << warning << '\n';
    });
}

void AddTableCommand(CLI::App& program) {
    struct Arguments {
        std::string source;
        std::string target;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App& command = *program.add_subcommand("table", "Compile game tables from JSON into a data pool");
    command.add_option("IN", arguments->source, "A JSON object from table name to array of rows")->required();
    command.add_option("OUT", arguments->target, "The .dpc file to write")->required();
    // The table is compiled before WriteFile is entered, so a source that fails to compile leaves
    // the target untouched.
    command.callback(
        [arguments] { Base::WriteFile(arguments->target, Pack::PackTables(arguments->source)); });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Packs Tidewake's content.", "tidewake-pack");
    // Exactly one subcommand has to be given; none, or both, is a usage error.
    program.require_subcommand(1);
    AddContentCommand(program);
    AddTableCommand(program);
    return RunCommandLine(program, argc, argv);
}
