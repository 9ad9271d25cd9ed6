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

constexpr int kRounds = 300;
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

/// The fastest of the rounds, each prepared outside the clock.
double BestFrame(const std::function<void()>& prepare, const std::function<void()>& frame) {
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        frame();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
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
    RunFrame();
    TellisManager& manager = *TellisUtil::tellisMgr;
    const int requests = Connect(manager.port);
    const int pushes = Connect(manager.portSend);
    const std::string request = AutomationPacketFilter::pack(R"({"method":"GetScreenSize","id":1})");

    const double idle = BestFrame([&] { Drain(requests); }, RunFrame);
    const double answering = BestFrame(
        [&] {
            Drain(requests);
            ::send(requests, request.data(), request.size(), 0);
            while (!manager.HasWaitingRequests())
                std::this_thread::yield();
        },
        RunFrame);
    Bench::AtMost(1.05, "Frame answering a request / idle frame", answering, idle);

    const double quiet = BestFrame([] {}, LogLines);
    manager.sendLogFlag = true;
    while (!manager.AbleToSend())
        std::this_thread::yield();
    const double pushing = BestFrame([&] { Drain(pushes); }, LogLines);
    Bench::AtMost(1.2, "Frame pushing 1,000 log lines a second / not pushing", pushing, quiet);

    ::close(requests);
    ::close(pushes);
    TellisUtil::Release();
}
