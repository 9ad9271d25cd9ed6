#pragma once

#include "base/Clock.h"
#include "base/Value.h"
#include "engine/web/BrowserProcess.h"
#include "engine/web/WebSurface.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace Engine {

/// A browser child and the protocol spoken with it: commands with replies, events, and screencast frames.
/// Main thread, except where it says otherwise.
///
/// Every command has a time-out, so a page that hangs cannot hold its caller. Frames are decoded and answered
/// on the reader thread as they come, so the browser goes on sending them however busy the main thread is;
/// only the newest of each session is kept.
class DevTools {
public:
    struct Reply {
        Base::Value result;
        /// Empty on success; the browser's message, or the time-out or the end of the browser.
        std::string error;
    };
    using OnReply = std::function<void(const Reply& reply)>;
    static constexpr const char* kTimedOut = "no answer within the time-out";
    using OnEvent = std::function<void(const Base::Value& params)>;

    /// Throws IoError when the browser cannot be started.
    DevTools(const BrowserLaunch& launch, Base::Clock clock = Base::SteadySeconds, double timeoutSeconds = 5);
    ~DevTools();

    /// `session` is empty for the browser itself. The reply comes from a later Pump.
    void Call(std::string_view method, Base::Value params = {}, std::string_view session = {},
              OnReply onReply = {});
    /// One listener for each event of a session; a second replaces the first.
    void Listen(std::string_view method, std::string_view session, OnEvent onEvent);
    /// Drops the session's listeners, the replies still due to it and its frame.
    void Forget(std::string_view session);

    /// Delivers the replies, events and time-outs that are due, in the order in which they came.
    void Pump();
    /// The session's newest frame since the last call, if one has come.
    std::optional<BrowserFrame> TakeFrame(std::string_view session);

    /// True once the browser has ended; pending and later calls then fail.
    bool HasEnded() const { return m_inbox->ended; }
    /// The process's last words, for the log when it has ended early.
    std::string LastWords() const { return m_process->LastWords(); }
    int ProcessId() const { return m_process->Id(); }
    /// Frames that have come, decoded or not. Any thread.
    long long FramesReceived() const { return m_inbox->frameCount; }

    /// Asks the browser to close, and ends it; replies still due then fail.
    void Close();

private:
    /// What the reader thread hands over.
    struct Inbox {
        std::mutex mutex;
        std::deque<Base::Value> messages;
        std::map<std::string, BrowserFrame, std::less<>> frames;
        std::atomic<bool> ended = false;
        std::atomic<long long> frameCount = 0;
    };
    struct Pending {
        std::string session;
        double deadline;
        OnReply onReply;
    };

    void Receive(std::string message);
    void TakeScreencastFrame(const Base::Value& message);
    void Deliver(const Base::Value& message);
    void FailAll(const std::string& why);
    bool SendCommand(long long id, std::string_view method, Base::Value params, std::string_view session);

    Base::Clock m_clock;
    double m_timeout;
    std::shared_ptr<Inbox> m_inbox = std::make_shared<Inbox>();
    std::atomic<long long> m_nextId = 1;
    std::map<long long, Pending> m_pending;
    std::map<std::pair<std::string, std::string>, OnEvent, std::less<>> m_listeners;
    std::unique_ptr<BrowserProcess> m_process;
};

} // namespace Engine
