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
        return report(error, 2);
    } catch (const std::exception& error) {
        return report(error, 1);
    }
}
