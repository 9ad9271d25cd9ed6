#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {

/// How to start the browser.
struct BrowserLaunch {
    /// Debian's headless browser, called directly rather than through its wrapper script.
    static constexpr const char* kDefaultBinary = "/usr/lib/chromium/chromium-headless-shell";

    std::filesystem::path binary = kDefaultBinary;
    /// The browser's profile and home, made if missing. Whoever owns the process removes it afterwards.
    std::filesystem::path folder;
};

/// A headless browser as a child process, steered over a socket on its descriptors 3 and 4 (it reads
/// NUL-terminated JSON from the first and writes it to the second), so that no other local process can reach
/// it. It ends with this object, when its end of the socket closes, and when this process dies. The browser
/// keeps its sandbox; only a process running as root turns it off, since the browser refuses to start then.
class BrowserProcess {
public:
    /// Called on the reader thread of this object: each message without its NUL, then once the end.
    struct Receiver {
        std::function<void(std::string message)> message;
        std::function<void()> end;
    };

    /// Throws IoError when the browser cannot be started. Spawns from the calling thread, whose end the
    /// browser follows, so call it from the main thread.
    explicit BrowserProcess(const BrowserLaunch& launch);
    ~BrowserProcess();
    BrowserProcess(const BrowserProcess&) = delete;
    BrowserProcess& operator=(const BrowserProcess&) = delete;

    /// Starts reading what the browser sends. Once; apart from the constructor, so that the receiver may use
    /// whatever holds this object.
    void Listen(Receiver receiver);

    /// Any thread. False once the browser has gone or has not taken the message within five seconds.
    bool Send(std::string_view message);

    int Id() const { return m_id; }
    /// The last lines that the browser wrote to its standard error, for a log line when it ends early.
    std::string LastWords() const;

    /// Closes the socket, which makes the browser quit, and after a second kills whatever of it is left.
    /// Idempotent; the receiver has heard its end when this returns.
    void Stop();

private:
    void Spawn(const BrowserLaunch& launch);
    void Read(std::stop_token stop);
    void Reap();

    Receiver m_receiver;
    std::filesystem::path m_errorFile;
    int m_socket = -1;
    int m_wake = -1;
    int m_id = -1;
    std::mutex m_sending;
    std::jthread m_reader;
};

/// The arguments that the browser gets besides its binary, for a profile folder. Exposed for the tests.
std::vector<std::string> BrowserArguments(const std::filesystem::path& folder, bool asRoot);

} // namespace Engine
