/*
 * Runs a headless browser as a child process in its own group and exchanges NUL-ended messages
 * with it over one socket pair. Spawn prepares everything before the fork, BecomeBrowser turns the
 * child into the browser, and Listen starts a thread whose Read loop cuts the incoming bytes into
 * messages for the receiver. m_sending guards both writing and the closing of the socket, so Send
 * may run on several threads. Stop ends the parts in a fixed order: the outgoing half, the
 * process, the reader, then the descriptors.
 */
#include "engine/web/BrowserProcess.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Engine {
namespace {

constexpr int kSendMilliseconds = 5000;
constexpr auto kQuitGrace = std::chrono::seconds(1);

std::string SystemError(std::string_view what) {
    return std::string(what) + ": " + std::strerror(errno);
}

/// The browser's own variables point into its folder, so that nothing it writes lands elsewhere.
std::vector<std::string> BrowserEnvironment(const std::filesystem::path& folder) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        if (!text.starts_with("HOME=") && !text.starts_with("XDG_CONFIG_HOME=") &&
            !text.starts_with("XDG_CACHE_HOME="))
            environment.emplace_back(text);
    }
    environment.push_back("HOME=" + folder.string());
    environment.push_back("XDG_CONFIG_HOME=" + (folder / "config").string());
    environment.push_back("XDG_CACHE_HOME=" + (folder / "cache").string());
    return environment;
}

/// Only what is safe between fork and exec in a process with threads.
[[noreturn]] void BecomeBrowser(pid_t parent, int socket, int errors, int input, const char* binary,
                                char** argv, char** envp) {
    // A group of its own lets Reap kill the browser's helpers together with it, without hitting
    // this program.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, its death signal will not come, but the child
    // already has another parent.
    if (getppid() != parent)
        _exit(127);
    // The signal mask outlives execve, so whatever the forking thread had blocked would stay
    // blocked in the browser.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Above 4 first, so that placing one cannot close another.
    socket = fcntl(socket, F_DUPFD, 10);
    errors = fcntl(errors, F_DUPFD, 10);
    input = fcntl(input, F_DUPFD, 10);
    // dup2 leaves close-on-exec off on the new number, so 0 to 4 survive execve. Output and errors
    // share the log file, and one socket serves as both 3 and 4.
    if (socket < 0 || errors < 0 || input < 0 || dup2(input, 0) < 0 || dup2(errors, 1) < 0 ||
        dup2(errors, 2) < 0 || dup2(socket, 3) < 0 || dup2(socket, 4) < 0)
        _exit(127);
    // Also closes the copies made at 10 and above, which F_DUPFD created without close-on-exec.
    close_range(5, ~0U, 0);
    execve(binary, argv, envp);
    _exit(127);
}

} // namespace

std::vector<std::string> BrowserArguments(const std::filesystem::path& folder, bool asRoot) {
    std::vector<std::string> arguments{
        "--headless",
        "--remote-debugging-pipe",
        "--user-data-dir=" + (folder / "profile").string(),
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-default-apps",
        "--disable-extensions",
        "--disable-sync",
        "--mute-audio",
        "--deny-permission-prompts",
        "--hide-scrollbars",
    };
    if (asRoot)
        arguments.push_back("--no-sandbox");
    arguments.push_back("about:blank");
    return arguments;
}

BrowserProcess::BrowserProcess(const BrowserLaunch& launch) {
    Spawn(launch);
}

void BrowserProcess::Listen(Receiver receiver) {
    if (m_reader.joinable())
        throw Base::StateError("the browser's messages have a receiver already");
    m_receiver = std::move(receiver);
    m_reader = std::jthread([this](std::stop_token stop) { Read(stop); });
}

BrowserProcess::~BrowserProcess() {
    Stop();
}

void BrowserProcess::Spawn(const BrowserLaunch& launch) {
    if (access(launch.binary.c_str(), X_OK) != 0)
        throw Base::IoError("there is no browser at " + launch.binary.string() +
                            " (Debian's package chromium-headless-shell)");
    std::error_code failed;
    std::filesystem::create_directories(launch.folder, failed);
    if (failed)
        throw Base::IoError("cannot make the browser's folder " + launch.folder.string() + ": " +
                            failed.message());

    const bool asRoot = geteuid() == 0;
    if (asRoot)
        Base::Log::Warning(
            "The web view's browser runs without its sandbox, because this program runs as root");
    // All strings and pointer arrays are built before the fork, because the child may not allocate
    // memory.
    std::vector<std::string> arguments = BrowserArguments(launch.folder, asRoot);
    arguments.insert(arguments.begin(), launch.binary.string());
    std::vector<std::string> environment = BrowserEnvironment(launch.folder);
    std::vector<char*> argv = Base::NullEndedPointers(arguments);
    std::vector<char*> envp = Base::NullEndedPointers(environment);

    m_errorFile = launch.folder / "browser.log";
    std::array<int, 2> pair{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()) != 0)
        throw Base::IoError(SystemError("cannot make the browser's socket"));
    const int errors = open(m_errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    m_wake = eventfd(0, EFD_CLOEXEC);
    const pid_t parent = getpid();
    const pid_t child = errors >= 0 && input >= 0 && m_wake >= 0 ? fork() : -1;
    if (child == 0)
        BecomeBrowser(parent, pair[1], errors, input, argv[0], argv.data(), envp.data());
    const std::string why = child < 0 ? SystemError("cannot start the browser") : "";
    // While this process held the child's end, the reader would not see the stream end when the
    // browser goes.
    close(pair[1]);
    if (errors >= 0)
        close(errors);
    if (input >= 0)
        close(input);
    // The destructor does not run for a constructor that throws, so the descriptors are closed by
    // hand.
    if (child < 0) {
        close(pair[0]);
        if (m_wake >= 0)
            close(m_wake);
        throw Base::IoError(why);
    }
    // Also here, so that a kill of the group cannot come before the child has made it.
    setpgid(child, child);
    m_id = child;
    m_socket = pair[0];
}

bool BrowserProcess::Send(std::string_view message) {
    // Held for the whole message, so that messages of two threads cannot mix and Stop cannot close
    // the socket midway.
    std::lock_guard lock(m_sending);
    if (m_socket < 0)
        return false;
    std::string bytes(message);
    bytes.push_back('\0');
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSendMilliseconds);
    std::size_t sent = 0;
    // A write may take only part: "{}" with its NUL is 3 bytes, and if 2 go out, the next round
    // sends the last one. The deadline covers all rounds together.
    while (sent < bytes.size()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{m_socket, POLLOUT, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return false;
        // A lost browser gives an error here instead of SIGPIPE, and a full buffer gives EAGAIN
        // instead of blocking past the deadline.
        const ssize_t wrote =
            send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (wrote < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (wrote > 0)
            sent += static_cast<std::size_t>(wrote);
    }
    return true;
}

void BrowserProcess::Read(std::stop_token stop) {
    std::string pending;
    std::array<char, 1 << 16> chunk{};
    while (!stop.stop_requested()) {
        std::array<pollfd, 2> ready{pollfd{m_socket, POLLIN, 0}, pollfd{m_wake, POLLIN, 0}};
        if (poll(ready.data(), ready.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (ready[1].revents)
            break;
        const ssize_t got = recv(m_socket, chunk.data(), chunk.size(), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        // One chunk may hold several messages or part of one. From {"id":1}, NUL, {"id" the first
        // 8 bytes are delivered, 9 are erased and 5 wait for the next chunk.
        pending.append(chunk.data(), static_cast<std::size_t>(got));
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\0', start)) != std::string::npos; start = end + 1) {
            // An exception that left the thread's function would terminate the program; caught
            // here, it costs only this one message.
            try {
                m_receiver.message(pending.substr(start, end - start));
            } catch (const std::exception& error) {
                Base::Log::Error(std::string("The web view could not take a message of its browser: ") +
                                 error.what());
            }
        }
        pending.erase(0, start);
    }
    m_receiver.end();
}

std::string BrowserProcess::LastWords() const {
    std::string text;
    try {
        text = Base::ReadFile(m_errorFile);
    } catch (const Base::Error&) {
        return {};
    }
    const std::vector<std::string> lines = Base::SplitLines(Base::Trim(text));
    return Base::Join(std::span(lines).last(std::min<std::size_t>(lines.size(), 3)), "\n");
}

void BrowserProcess::Stop() {
    if (m_id < 0)
        return;
    {
        // Only the sending half closes: the browser reads the end of its input, while the reader
        // can still take its last messages.
        std::lock_guard lock(m_sending);
        shutdown(m_socket, SHUT_WR);
    }
    Reap();
    const std::uint64_t one = 1;
    // The reader polls without a time limit and a stop request does not wake it, so the event
    // does. m_sending is free during the join, because the receiver may call Send on that thread.
    [[maybe_unused]] const ssize_t woke = write(m_wake, &one, sizeof one);
    if (m_reader.joinable())
        m_reader.join();
    // Only after the join, since the reader polls both descriptors. The cleared m_id makes a
    // second Stop return at once.
    std::lock_guard lock(m_sending);
    close(m_socket);
    close(m_wake);
    m_socket = m_wake = -1;
    m_id = -1;
}

void BrowserProcess::Reap() {
    // The browser stays a zombie until it is reaped, which keeps its group's number from being reused before
    // the group is killed.
    const auto deadline = std::chrono::steady_clock::now() + kQuitGrace;
    siginfo_t info{};
    while (std::chrono::steady_clock::now() < deadline) {
        // waitid also succeeds with nothing to report, and si_pid is then 0; WNOWAIT keeps the
        // zombie.
        info.si_pid = 0;
        if (waitid(P_PID, static_cast<id_t>(m_id), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid != 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Sent even if the browser quit by itself, since helpers may remain in its group.
    kill(-m_id, SIGKILL);
    kill(m_id, SIGKILL);
    int status = 0;
    while (waitpid(m_id, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace Engine
