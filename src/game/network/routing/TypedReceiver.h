#pragma once

#include "base/Event.h"
#include "game/core/Prelude.h"
#include "game/network/session/Receiver.h"

#include <deque>
#include <mutex>
#include <optional>
#include <tuple>

namespace Game {

/// A receiver whose messages are a few values each, queued on the network thread for the main one.
template <class... Values>
class TypedReceiver : public Receiver {
public:
    using Listener = Delegate<void(const Values&...)>;

    void Listen(Listener listener) { OnReceived += std::move(listener); }

    /// Delivers until the queue is empty. Messages wait, however many, as long as nobody listens. A
    /// listener's exception reaches the caller, and the remaining messages stay queued.
    void Update() final {
        while (!OnReceived.Empty()) {
            const std::optional<Message> message = Dequeue();
            if (!message)
                return;
            Deliver(*message);
        }
    }

    Event<void(const Values&...)> OnReceived;

protected:
    void Enqueue(Values... values) {
        const std::scoped_lock lock(m_QueueLock);
        m_queue.emplace_back(std::move(values)...);
    }

private:
    using Message = std::tuple<Values...>;

    std::optional<Message> Dequeue() {
        if (m_taken.empty()) {
            const std::scoped_lock lock(m_QueueLock);
            m_taken.swap(m_queue);
        }
        if (m_taken.empty())
            return std::nullopt;
        std::optional<Message> message = std::move(m_taken.front());
        m_taken.pop_front();
        return message;
    }

    // Unlike a plain event's, a listener that is added meanwhile still hears this message.
    void Deliver(const Message& message) {
        for (std::size_t called = 0; called < OnReceived.Size();) {
            OnReceived.ForEach([&, index = std::size_t{0}](const Listener& listener) mutable {
                if (index++ < called)
                    return;
                ++called;
                std::apply(listener, message);
            });
        }
    }

    std::mutex m_QueueLock;
    std::deque<Message> m_queue;
    /// The older messages, which the main thread has taken over in one go to spare the lock.
    std::deque<Message> m_taken;
};

} // namespace Game
