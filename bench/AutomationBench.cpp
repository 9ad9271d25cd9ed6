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

/// The fastest frame of each case. The cases take turns, round by round, so that what else the machine does
/// weighs on both alike; each round is prepared outside the clock.
std::pair<double, double> BestFrames(const Case& first, const Case& second) {
    double best[2] = {1e9, 1e9};
    for (int round = 0; round < 2 * kRounds; ++round) {
        const Case& measured = round % 2 == 0 ? first : second;
        measured.prepare();
        const auto start = std::chrono::steady_clock::now();
        measured.frame();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best[round % 2] = std::min(best[round % 2], seconds);
    }
    return {best[0], best[1]};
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
        while (!manager.HasWaitingRequests())
            std::this_thread::yield();
    };
    const auto [answering, idle] = BestFrames({ask, RunFrame}, {[&] { Drain(requests); }, RunFrame});
    Bench::AtMost(1.05, "Frame answering a request / idle frame", answering, idle);

    manager.sendLogFlag = true;
    while (!manager.AbleToSend())
        std::this_thread::yield();
    const auto push = [&] {
        manager.sendLogFlag = true;
        Drain(pushes);
    };
    const auto [pushing, quiet] =
        BestFrames({push, LogLines}, {[&] { manager.sendLogFlag = false; }, LogLines});
    Bench::AtMost(1.2, "Frame pushing 1,000 log lines a second / not pushing", pushing, quiet);

    ::close(requests);
    ::close(pushes);
    TellisUtil::Release();
}
