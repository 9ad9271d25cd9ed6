#pragma once

#include "support/TempFolder.h"

#include <csignal>
#include <string>
#include <vector>

namespace Testing {

/// A child program whose standard output and error are collected. It dies with this object, or with the test.
class Process {
public:
    /// The first argument is looked up on the PATH. `environment` adds NAME=value entries.
    explicit Process(std::vector<std::string> arguments, std::vector<std::string> environment = {});
    ~Process();

    int Id() const { return m_id; }
    bool IsRunning();
    void Signal(int signal = SIGTERM);

    /// The exit status, or 128 plus the signal that ended it. Throws, with the output, after the time-out.
    int Wait(double seconds = 120);

    /// The rest of the first whole line that holds the text, such as the port after "listening on ". Throws,
    /// with the output, if the program ends or the time runs out first.
    std::string WaitForLine(std::string_view text, double seconds = 60);

    std::string Output() const;

private:
    TempFolder m_folder;
    int m_id;
    int m_status = -1;
};

struct Outcome {
    int status;
    std::string output;
};

/// Runs a program to its end.
Outcome RunProgram(std::vector<std::string> arguments);

} // namespace Testing
