#include "base/Log.h"
#include "engine/host/Frame.h"
#include "engine/scene/Behaviour.h"
#include "game/tools/automation/AutomationPacketFilter.h"
#include "game/tools/automation/TellisManager.h"
#include "game/tools/automation/TellisUtil.h"
#include "support/Report.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

using namespace Engine;
using namespace Game::Tools;

struct Counter : Behaviour {
    void OnUpdate() override { ++count; }
    int count = 0;
};

namespace {

constexpr int kRounds = 3000;
/// 1,000 lines a second at 60 frames a second.
constexpr int kLinesPerFrame = 17;

int Connect(int port) {
    const int link = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot reach the automation server");
    return link;
}

void Drain(int link) {
    char buffer[65536];
    while (::recv(link, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
}

void RunFrame() {
    Frame::Run(1.0 / 60);
}

struct Case {
    std::function<void()> prepare;
    std::function<void()> frame;
};

/// A fast frame of each case: the one at the second percentile, which a lone lucky round elsewhere on the
/// machine cannot move as it moves the fastest. The cases take turns, round by round, so that what else the
/// machine does weighs on both alike; each round is prepared outside the clock.
std::pair<double, double> FastFrames(const Case& first, const Case& second) {
    std::vector<double> seconds[2];
    for (int round = 0; round < 2 * kRounds; ++round) {
        const Case& measured = round % 2 == 0 ? first : second;
        measured.prepare();
        const auto start = std::chrono::steady_clock::now();
        measured.frame();
        seconds[round % 2].push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    for (std::vector<double>& rounds : seconds)
        std::nth_element(rounds.begin(), rounds.begin() + kRounds / 50, rounds.end());
    return {seconds[0][kRounds / 50], seconds[1][kRounds / 50]};
}

void LogLines() {
    for (int line = 0; line < kLinesPerFrame; ++line)
        Log::Info("the angler casts again");
    RunFrame();
}

} // namespace

int main() {
    // A frame of a scene of 10,000 behaviours stands for an idle frame of the game.
    for (int i = 0; i < 10'000; ++i)
        SceneObject::Create("counter")->AddComponent<Counter>();
    Log::Redirect([](LogLevel, std::string_view) {});
    TellisUtil::port = 0;
    TellisUtil::Init();
    // Past the first frames, which fill the caches and the allocator's pools.
    for (int frame = 0; frame < 100; ++frame)
        RunFrame();
    TellisManager& manager = *TellisUtil::tellisMgr;
    const int requests = Connect(manager.port);
    const int pushes = Connect(manager.portSend);
    const std::string request = AutomationPacketFilter::pack(R"({"method":"GetScreenSize","id":1})");

    const auto ask = [&] {
        Drain(requests);
        ::send(requests, request.data(), request.size(), 0);
        // A spin, not a yield: on a busy machine a yield hands the processor and its caches to another
        // program, which would be charged to the frame that follows.
        while (!manager.HasWaitingRequests()) {
        }
    };
    const auto [answering, idle] = FastFrames({ask, RunFrame}, {[&] { Drain(requests); }, RunFrame});
    Bench::AtMost(1.05, "Frame answering a request / idle frame", answering, idle);

    manager.sendLogFlag = true;
    while (!manager.AbleToSend())
        std::this_thread::yield();
    const auto push = [&] {
        manager.sendLogFlag = true;
        Drain(pushes);
    };
    const auto [pushing, quiet] =
        FastFrames({push, LogLines}, {[&] { manager.sendLogFlag = false; }, LogLines});
    Bench::AtMost(1.2, "Frame pushing 1,000 log lines a second / not pushing", pushing, quiet);

    ::close(requests);
    ::close(pushes);
    TellisUtil::Release();
}
