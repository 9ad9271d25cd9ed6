/*
 * Plays one fishing battle from the command line and prints its log as plain lines. Parsing fills
 * a single Arguments object through the options bound to its fields, and the work happens in the
 * program's callback, which the parse runs once the arguments are accepted. The order in that
 * callback counts: the tables are opened under a temporary log handler that is removed again, so
 * the handler for plain output has to be installed after them.
 */
#include "apps/RunCommandLine.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "engine/host/Application.h"
#include "game/battle/CFishingMatch.h"
#include "game/datapool/DataPoolProxy.h"

#include <cstdio>

using namespace Game;

namespace {

struct Arguments {
    std::string dataFolder;
    std::optional<std::string> commandFile;
    CFishingMatchSetting setting;
};

void Describe(CLI::App& program, Arguments& arguments) {
    CFishingMatchSetting& setting = arguments.setting;
    program.add_option("--data", arguments.dataFolder, "The folder that holds elementdata.dpc")
        ->required()
        ->check(CLI::ExistingDirectory);
    program.add_option("--fishery", setting.FisheryID, "The tpId of a row of \"fisheries\"")->required();
    program.add_option("--fish", setting.FishID, "The tpId of a row of \"fish\"")->required();
    program.add_option("--seed", setting.RandomSeed, "The seed of the fish's decisions")
        ->capture_default_str();
    CLI::Option* autoPlay = program.add_flag("--auto", setting.Autofish, "Let the battle play itself");
    // Giving both --commands and --auto is a parse error, which ends with status 2.
    program
        .add_option("--commands", arguments.commandFile, "A file of one raw command byte for each 40 ms step")
        ->excludes(autoPlay);
    program.add_flag("--digest", setting.LogDigest,
                     "End the summary with a digest of every step's raw units");
    program.add_option("--max-frames", setting.MaxFrame, "The most steps to play; 3000, or all the commands")
        ->check(CLI::Range(0, INT32_MAX));
}

// A day of steps, so that a device or a wrong file is refused rather than read until memory runs out.
constexpr std::size_t kMostCommands = 24 * 3600 * 25;

// One byte is one step, so with --max-frames 100 the limit for reading is 100 bytes. Without that
// option the whole file counts, up to kMostCommands.
void LoadCommands(const std::string& file, bool limited, CFishingMatchSetting& setting) {
    const std::string bytes =
        limited ? ReadFilePrefix(file, setting.MaxFrame) : ReadFileOfAtMost(file, kMostCommands);
    setting.cmdList.emplace(bytes.begin(), bytes.end());
}

void OpenTables(const std::string& folder) {
    // The facade comments on every pool that it tries; all that matters here is why the main one failed.
    std::string complaint = folder + "/elementdata.dpc cannot be read";
    Log::Redirect([&](LogLevel level, std::string_view text) {
        // Of several matching messages the last one is kept.
        if (level != LogLevel::Info && text.find("elementdata.dpc") != std::string_view::npos)
            complaint = text;
    });
    // The handler refers to the local complaint, so it must be gone before that string is. Being
    // declared later, this guard is destroyed first, also when one of the throws below leaves the
    // function.
    const ScopeExit restore([] { Log::Redirect({}); });

    Application::Start({.packageFolder = folder, .dataFolder = folder});
    const auto tables = DataPoolProxy::Instance();
    tables->Init("");
    if (tables->GetPool(E_DATA_POOL::MAIN)->GetCPtr() == 0)
        throw IoError(complaint);
    // --fishery and --fish name rows by tpId, so both tables are keyed by it before the battle
    // starts.
    for (const std::string table : {CFishingMatch::kFisheryTable, CFishingMatch::kFishTable}) {
        if (!tables->SetKeyOfArray(E_DATA_POOL::MAIN, table, table, "tpId"))
            throw FormatError("elementdata.dpc has no table \"" + table + "\"");
    }
}

/// The summary is the program's output, which scripts read, so it goes out without the log's level marks.
void PrintPlainly() {
    Log::Redirect([](LogLevel, std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Plays one fishing battle without a scene and prints its summary.", "tidewake-match");
    Arguments arguments;
    Describe(program, arguments);
    // Whether the option was given is asked of the parser, since MaxFrame alone cannot tell a
    // typed limit from its default.
    program.callback([&] {
        if (arguments.commandFile)
            LoadCommands(*arguments.commandFile, program.count("--max-frames") > 0, arguments.setting);
        OpenTables(arguments.dataFolder);
        PrintPlainly();
        CFishingMatch::Run(arguments.setting);
    });
    return RunCommandLine(program, argc, argv);
}
