// usage: dying_update PACKAGE DATA URL DEATH
//
// Runs the resource update, and kills itself with SIGKILL in front of a change to the disk. DEATH is the
// change's number, or the name of a file that is about to be moved into place. Counting changes in place of
// waiting reaches every step, however short it is and however busy the machine.

#include "base/text/NumberText.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "support/game/Updates.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>

namespace {

std::atomic<int> changesLeft = -1;
std::string_view fatalFile;

void CountChange() {
    if (--changesLeft == 0)
        kill(getpid(), SIGKILL);
}

} // namespace

// These take the place of the C library's functions, for the standard library's calls too.
extern "C" ssize_t write(int file, const void* bytes, std::size_t count) {
    if (file > STDERR_FILENO)
        CountChange();
    return syscall(SYS_write, file, bytes, count);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    CountChange();
    if (!fatalFile.empty() && std::string_view(to).ends_with(fatalFile))
        kill(getpid(), SIGKILL);
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int remove(const char* path) noexcept {
    if (access(path, F_OK) == 0)
        CountChange();
    return unlink(path) == 0 ? 0 : errno == EISDIR ? rmdir(path) : -1;
}

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    Engine::Application::Start({argv[1], argv[2]});
    Testing::UseServer(argv[3]);
    if (const auto number = Base::TryParse<int>(argv[4]))
        changesLeft = *number;
    else
        fatalFile = argv[4];
    const std::string failure = Testing::RunUpdate([] { Engine::Frame::Run(0.02); });
    changesLeft = -1;
    Engine::Application::Shutdown();
    std::cerr << failure;
    return failure.empty() ? 0 : 1;
}
