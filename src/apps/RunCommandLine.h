#pragma once

#include <CLI/CLI.hpp>

#include <iostream>

/// A program's main: parses its arguments, which runs its callbacks, and returns the exit status. A wrong
/// command line gives 2 and any other error 1, each with one line on standard error.
inline int RunCommandLine(CLI::App& program, int argc, char** argv) {
    const auto report = [&](const std::exception& error, int status) {
        std::cerr << program.get_name() << ": " << error.what() << '\n';
        return status;
    };
    try {
        program.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        // A misspelt flag would otherwise be reported as the required one that it was meant to be.
        std::vector<std::string> unknown = program.remaining(true);
        std::erase_if(unknown, [](const std::string& word) { return !word.starts_with('-'); });
        if (!unknown.empty())
            return report(CLI::ExtrasError(unknown), 2);
        return report(error, 2);
    } catch (const std::exception& error) {
        return report(error, 1);
    }
}
