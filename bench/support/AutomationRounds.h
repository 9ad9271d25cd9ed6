#pragma once

#include "game/tools/automation/AutomationPacketFilter.h"
#include "game/tools/automation/TellisManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

/// What the automation benchmarks measure frames with.
namespace Bench::Automation {

inline int Connect(int port) {
    const int link = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (link < 0 || ::connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot reach the automation server");
    return link;
}

/// Reads what has come, without waiting for more.
inline void Drain(int link) {
    char buffer[65536];
    while (::recv(link, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
}

/// The frame at the second percentile of each list: a fast frame, which a lone lucky round elsewhere on the
/// machine cannot move as it moves the fastest.
inline std::pair<double, double> FastFrames(std::vector<double> (&seconds)[2]) {
    const std::size_t rank = seconds[0].size() / 50;
    for (std::vector<double>& rounds : seconds)
        std::nth_element(rounds.begin(), rounds.begin() + static_cast<std::ptrdiff_t>(rank), rounds.end());
    return {seconds[0][rank], seconds[1][rank]};
}

/// A driver that asks the request server for the screen's size, round after round. It runs on a thread of its
/// own, as a driver is a program of its own: its reads and writes, and the kernel's delivery of them, then
/// run on another processor than the frames.
class Driver {
public:
    explicit Driver(const Game::Tools::TellisManager& manager)
        : m_manager(manager), m_link(Connect(manager.port)),
          m_request(Game::Tools::AutomationPacketFilter::pack(R"({"method":"GetScreenSize","id":1})")),
          m_thread([this] { Run(); }) {}
    ~Driver() {
        m_done = true;
        m_asked.fetch_add(1);
        m_asked.notify_one();
        m_thread.join();
        ::close(m_link);
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Frames in turns, one that answers a request and one that does not, and the fast frame of each. A round
    /// starts `pause` after the last frame ended, as a game's frames are a sixtieth of a second apart and its
    /// workers finish meanwhile what a frame takes up, such as the sea's next waves.
    std::pair<double, double> AnsweringAndIdle(int rounds, const std::function<void()>& frame,
                                               std::chrono::microseconds pause = {}) {
        using Clock = std::chrono::steady_clock;
        std::vector<double> seconds[2];
        for (auto ended = Clock::now(); seconds[1].size() < static_cast<std::size_t>(rounds);) {
            const bool asking = seconds[0].size() == seconds[1].size();
            while (Clock::now() - ended < pause) {
            }
            if (asking) {
                m_asked.fetch_add(1);
                m_asked.notify_one();
                // A spin, not a yield: on a busy machine a yield hands the processor and its caches to
                // another program, which would be charged to the frame that follows.
                while (!m_manager.HasWaitingRequests()) {
                }
            }
            const auto start = Clock::now();
            frame();
            ended = Clock::now();
            seconds[asking ? 0 : 1].push_back(std::chrono::duration<double>(ended - start).count());
        }
        return FastFrames(seconds);
    }

private:
    void Run() {
        for (int seen = 0;;) {
            m_asked.wait(seen);
            if (m_done)
                return;
            seen = m_asked;
            Drain(m_link);
            ::send(m_link, m_request.data(), m_request.size(), 0);
        }
    }

    const Game::Tools::TellisManager& m_manager;
    const int m_link;
    const std::string m_request;
    std::atomic<int> m_asked{0};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace Bench::Automation
