/*
 * Speaks the browser's command protocol and joins two threads. The reader thread parses each
 * message and leaves it in m_inbox, apart from screencast frames, which it answers and decodes
 * itself. Pump, on the main thread, empties the inbox, matches replies to m_pending by id and
 * events to m_listeners by session and method, then fails what is overdue. The inbox has a mutex
 * and atomics; m_pending and m_listeners have no lock, so only the main thread may touch them.
 */
#include "engine/web/DevTools.h"

#include "base/Log.h"
#include "base/LogThreshold.h"
#include "base/crypto/Base64.h"
#include "base/text/Json.h"
#include "engine/graphics/resources/Image.h"

namespace Engine {

DevTools::DevTools(const BrowserLaunch& launch, Base::Clock clock, double timeoutSeconds)
    : m_clock(std::move(clock)), m_timeout(timeoutSeconds) {
    // Must be set before Listen, because the reader thread answers frames through m_process.
    m_process = std::make_unique<BrowserProcess>(launch);
    m_process->Listen({[this](std::string message) { Receive(std::move(message)); },
                       [inbox = m_inbox] { inbox->ended = true; }});
}

DevTools::~DevTools() {
    Close();
}

void DevTools::Close() {
    if (!m_process)
        return;
    // This id gets no entry in m_pending, so nobody waits for its reply. Stop then joins the
    // reader, and the calls still waiting are failed on this thread.
    if (!HasEnded())
        SendCommand(m_nextId++, "Browser.close", {}, {});
    m_process->Stop();
    FailAll("the browser has closed");
}

void DevTools::Call(std::string_view method, Base::Value params, std::string_view session, OnReply onReply) {
    const long long id = m_nextId++;
    if (HasEnded() || !SendCommand(id, method, std::move(params), session)) {
        // Told in the next Pump like any other failure, so that a caller never hears back inside its call.
        Base::Value failure;
        failure.Set("id", id);
        failure.Set("error", Base::Value(Base::Value::Record{{"message", "the browser has ended"}}));
        std::lock_guard lock(m_inbox->mutex);
        m_inbox->messages.push_back(std::move(failure));
    }
    // Entered after the sending without losing a reply, since replies are matched by Pump on this
    // same thread. With a clock at 12 and a time-out of 5 the call is late from 17 on.
    m_pending.emplace(id, Pending{std::string(session), m_clock() + m_timeout, std::move(onReply)});
}

bool DevTools::SendCommand(long long id, std::string_view method, Base::Value params,
                           std::string_view session) {
    Base::Value command;
    command.Set("id", id);
    command.Set("method", method);
    command.Set("params", params.IsNull() ? Base::Value(Base::Value::Record{}) : std::move(params));
    if (!session.empty())
        command.Set("sessionId", session);
    if (Base::Log::threshold <= Base::LogLevel::Debug && method != "Page.screencastFrameAck")
        Base::Log::Debug("Browser command: " + Base::ToJson(command).substr(0, 300));
    return m_process->Send(Base::ToJson(command));
}

void DevTools::Listen(std::string_view method, std::string_view session, OnEvent onEvent) {
    m_listeners[{std::string(session), std::string(method)}] = std::move(onEvent);
}

void DevTools::Forget(std::string_view session) {
    // The callbacks are dropped without being called. A reply or event already in the inbox then
    // finds no entry and is ignored.
    std::erase_if(m_listeners, [&](const auto& entry) { return entry.first.first == session; });
    std::erase_if(m_pending, [&](const auto& entry) { return entry.second.session == session; });
    std::lock_guard lock(m_inbox->mutex);
    if (const auto frame = m_inbox->frames.find(session); frame != m_inbox->frames.end())
        m_inbox->frames.erase(frame);
}

void DevTools::Receive(std::string message) {
    Base::Value parsed = Base::ParseJson(message);
    if (parsed.MemberOr("method", "").ToString() == "Page.screencastFrame") {
        TakeScreencastFrame(parsed);
        return;
    }
    std::lock_guard lock(m_inbox->mutex);
    m_inbox->messages.push_back(std::move(parsed));
}

void DevTools::TakeScreencastFrame(const Base::Value& message) {
    ++m_inbox->frameCount;
    const std::string session = message.MemberOr("sessionId", "").ToString();
    const Base::Value& params = message.Member("params");
    // Answered first, since the browser sends nothing more until it is.
    Base::Value ack;
    // Two ids: the one in params belongs to the screencast and goes back in the answer, the outer
    // one says which session the command is for.
    ack.Set("sessionId", params.Member("sessionId"));
    SendCommand(m_nextId++, "Page.screencastFrameAck", std::move(ack), session);
    try {
        // Decoded outside the lock, so that the main thread does not wait for it.
        const Image picture = Image::Decode(Base::FromBase64(params.Member("data").AsString()));
        BrowserFrame frame{picture.Width(), picture.Height(), picture.Bytes()};
        std::lock_guard lock(m_inbox->mutex);
        m_inbox->frames[session] = std::move(frame);
    } catch (const Base::Error& error) {
        Base::Log::Warning(std::string("The web view dropped a frame that it could not decode: ") +
                           error.what());
    }
}

void DevTools::Pump() {
    std::deque<Base::Value> messages;
    {
        std::lock_guard lock(m_inbox->mutex);
        // The lock is given up before any callback runs, because a callback may use Call, Forget
        // or TakeFrame, which take it again.
        messages.swap(m_inbox->messages);
    }
    for (const Base::Value& message : messages) {
        // A message of an unexpected shape, or a reply that its handler cannot read, is the browser's fault:
        // it is logged and dropped, and must not end the caller.
        try {
            Deliver(message);
        } catch (const Base::Error& error) {
            Base::Log::Error(std::string("The web view could not take a message of its browser: ") +
                             error.what());
        }
    }

    // Replies go first, so one that has reached the inbox by now counts even past its deadline.
    const double now = m_clock();
    // Collected first, since a callback may make a new call and change m_pending while erase_if
    // walks it.
    std::vector<OnReply> late;
    std::erase_if(m_pending, [&](auto& entry) {
        if (entry.second.deadline > now)
            return false;
        late.push_back(std::move(entry.second.onReply));
        return true;
    });
    for (OnReply& onReply : late)
        if (onReply)
            onReply(Reply{{}, kTimedOut});
    if (HasEnded())
        FailAll("the browser has ended");
}

void DevTools::Deliver(const Base::Value& message) {
    if (Base::Log::threshold <= Base::LogLevel::Debug)
        Base::Log::Debug("Browser: " + Base::ToJson(message).substr(0, 300));
    if (const Base::Value* id = message.Find("id")) {
        const auto pending = m_pending.find(id->AsLong());
        if (pending == m_pending.end())
            return;
        // Moved out and erased before the call, because the handler may change m_pending. A reply
        // after the time-out finds no entry above.
        OnReply onReply = std::move(pending->second.onReply);
        m_pending.erase(pending);
        if (!onReply)
            return;
        if (const Base::Value* error = message.Find("error"))
            onReply(Reply{{}, error->MemberOr("message", "the browser refused the command").ToString()});
        else
            onReply(Reply{message.MemberOr("result", {}), {}});
        return;
    }
    const auto listener = m_listeners.find(
        std::pair{message.MemberOr("sessionId", "").ToString(), message.MemberOr("method", "").ToString()});
    if (listener != m_listeners.end()) {
        // A copy, since the listener may replace itself.
        const OnEvent onEvent = listener->second;
        onEvent(message.MemberOr("params", {}));
    }
}

void DevTools::FailAll(const std::string& why) {
    // The swap leaves m_pending empty, so a callback that makes a new call does not disturb this
    // loop.
    std::map<long long, Pending> pending;
    pending.swap(m_pending);
    for (auto& [id, call] : pending)
        if (call.onReply)
            call.onReply(Reply{{}, why});
}

std::optional<BrowserFrame> DevTools::TakeFrame(std::string_view session) {
    std::lock_guard lock(m_inbox->mutex);
    const auto frame = m_inbox->frames.find(session);
    if (frame == m_inbox->frames.end())
        return std::nullopt;
    std::optional<BrowserFrame> taken = std::move(frame->second);
    // Removed, so that the same frame is not handed out twice.
    m_inbox->frames.erase(frame);
    return taken;
}

} // namespace Engine
