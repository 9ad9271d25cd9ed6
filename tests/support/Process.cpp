/*
 * Runs a program as a child process and collects what it writes in a file, which, unlike a pipe,
 * cannot fill up and block it. IsRunning reaps the child and stores its status; the waiting
 * methods poll it.
 */
#include "support/Process.h"

#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "support/Wait.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
Process::Process(std::vector<std::string> arguments, std::vector<std::string> environment) {
    // Inherited entries go last, so a lookup that takes the first match finds the caller's value.
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    const auto argv = Base::NullEndedPointers(arguments);
    const auto envp = Base::NullEndedPointers(environment);
    const int output = open(m_folder.Write("output", "").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    m_id = fork();
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only if the exec failed; _exit skips the exit handlers copied from the parent.
        _exit(127);
    }
    close(output);
    if (m_id < 0)
        throw Base::IoError("cannot start " + arguments[0]);
}

Process::~Process() {
    if (IsRunning()) {
        Signal(SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
}

bool Process::IsRunning() {
    int status = 0;
    // Once reaped, the id may belong to another process, so a stored status rules out further
    // waits and signals. Death by SIGKILL, signal 9, gives 137.
    if (m_status < 0 && waitpid(m_id, &status, WNOHANG) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status < 0;
}

void Process::Signal(int signal) {
    if (IsRunning())
        kill(m_id, signal);
}

int Process::Wait(double seconds) {
    if (!WaitUntil([this] { return !IsRunning(); }, seconds))
        throw Base::Error("the program did not end. It wrote:\n" + Output());
    return m_status;
}

std::string Process::WaitForLine(std::string_view text, double seconds) {
    std::optional<std::string> rest;
    const auto foundOrEnded = [&] {
        // Asked before the output is read, so that a line written just before the end is not
        // missed.
        const bool ended = !IsRunning();
        const std::string output = Output();
        const std::size_t start = output.find(text);
        const std::size_t end = output.find('\n', start);
        if (end != output.npos)
            rest = output.substr(start + text.size(), end - start - text.size());
        return rest || ended;
    };
    if (!WaitUntil(foundOrEnded, seconds) || !rest)
        throw Base::Error(Base::Format("the program did not write \"{0}\". It wrote:\n{1}", text, Output()));
    return *rest;
}

std::string Process::Output() const {
    return Base::ReadFile(m_folder / "output");
}

Outcome RunProgram(std::vector<std::string> arguments) {
    Process process(std::move(arguments));
    const int status = process.Wait();
    return {status, process.Output()};
}

} // namespace Testing
