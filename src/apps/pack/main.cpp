#include "apps/RunCommandLine.h"
#include "apps/pack/TablePacker.h"
#include "base/io/Files.h"

namespace {

void AddTableCommand(CLI::App& program) {
    struct Arguments {
        std::string source;
        std::string target;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App& command = *program.add_subcommand("table", "Compile game tables from JSON into a data pool");
    command.add_option("IN", arguments->source, "A JSON object from table name to array of rows")->required();
    command.add_option("OUT", arguments->target, "The .dpc file to write")->required();
    command.callback(
        [arguments] { Base::WriteFile(arguments->target, Pack::PackTables(arguments->source)); });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Packs Tidewake's content.", "tidewake-pack");
    program.require_subcommand(1);
    AddTableCommand(program);
    return RunCommandLine(program, argc, argv);
}
