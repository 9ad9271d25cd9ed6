/*
 * Compares the throughput of a network session with that of a bare receive loop over the loopback
 * address. Each run starts a Flood, which sends the same stream of frames from its own thread. The
 * bare loop counts bytes, while the session is ticked until its listener has been called for every
 * frame. The best of five rounds counts for each, and the session has to reach half the bare
 * speed.
 */
#include "game/network/CorvidSession.h"
#include "game/network/NetworkManager.h"
#include "game/network/session/FrameHeader.h"
#include "support/Report.h"

#include "base/Log.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

namespace {

using namespace Game;

constexpr std::size_t kBodyBytes = 4096;
constexpr std::size_t kFramesPerBatch = 64;
constexpr std::size_t kBatches = 1024;
// 65,536 frames, headers included, since the bare loop counts every byte that arrives.
constexpr std::size_t kStreamBytes = kBatches * kFramesPerBatch * (FrameHeader::kSize + kBodyBytes);

/// Floods one client with frames, and keeps the connection until the client leaves.
class Flood {
public:
    Flood() {
        socklen_t size = sizeof m_address;
        if (bind(m_listener, Address(), size) != 0 || listen(m_listener, 1) != 0)
            throw IoError("cannot listen on the loopback address");
        // No port was set, so bind chose a free one; this writes it into the address that the
        // clients connect to. The thread starts only afterwards.
        getsockname(m_listener, Address(), &size);
        m_thread = std::jthread([this] { Serve(); });
    }

    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&m_address); }
    int Port() const { return ntohs(m_address.sin_port); }

private:
    void Serve() const {
        std::string frame(FrameHeader::kSize + kBodyBytes, '\0');
        // The length goes into the end of the header, high byte first: 4096 is 0x1000, so 0x10 is
        // written and the 0 after it is already there.
        frame[FrameHeader::kSize - 2] = kBodyBytes >> 8;
        std::string batch;
        for (std::size_t i = 0; i < kFramesPerBatch; ++i)
            batch += frame;

        const int client = accept(m_listener, nullptr, nullptr);
        // With MSG_NOSIGNAL a client that leaves early makes send fail instead of ending the
        // process with a signal.
        for (std::size_t i = 0; i < kBatches; ++i)
            send(client, batch.data(), batch.size(), MSG_NOSIGNAL);
        // Nothing is expected from the client: the call blocks until the client closes its end.
        recv(client, frame.data(), 1, 0);
        close(client);
        close(m_listener);
    }

    const int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Declared last, so it is destroyed first: its destructor joins the thread while the members
    // that Serve uses still exist.
    std::jthread m_thread;
};

void ReceiveBare() {
    Flood flood;
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    // The buffer sizes are the session's, so that both sides receive under the same conditions.
    // They are set before connecting, when TCP settles how far the window can grow.
    setsockopt(client, SOL_SOCKET, SO_SNDBUF, &TCPSession::SO_SENDBUF, sizeof(int));
    setsockopt(client, SOL_SOCKET, SO_RCVBUF, &TCPSession::SO_RECVBUF, sizeof(int));
    if (connect(client, flood.Address(), sizeof(sockaddr_in)) != 0)
        throw IoError("cannot connect");
    std::vector<char> buffer(Session::DEFAULT_RECVBUFFER_SIZE);
    for (std::size_t total = 0; total < kStreamBytes;) {
        const ssize_t count = recv(client, buffer.data(), buffer.size(), 0);
        // 0 means that the sender closed the connection, which is a failure too while bytes are
        // outstanding.
        if (count <= 0)
            throw IoError("the stream broke off");
        total += count;
    }
    close(client);
}

void ReceiveThroughSession() {
    Flood flood;
    const auto session = NetworkManager::CreateSession<CorvidSession>();
    std::size_t frames = 0;
    session->GetLuaThriftReceiver()->Listen([&frames](std::int32_t, const auto&) { ++frames; });
    session->Connect("127.0.0.1", flood.Port());
    while (frames < kBatches * kFramesPerBatch) {
        NetworkManager::Tick();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    session->Disconnect();
}

} // namespace

int main() {
    Log::Redirect([](LogLevel, std::string_view) {});
    double bare = 0;
    double framed = 0;
    for (int round = 0; round < 5; ++round) {
        // Higher is better here, so the best round is the maximum.
        bare = std::max(bare, kStreamBytes / 1e6 / Bench::SecondsOnce(ReceiveBare));
        framed = std::max(framed, kStreamBytes / 1e6 / Bench::SecondsOnce(ReceiveThroughSession));
    }
    Bench::AtLeast(0.5, "4 KiB frames up to the listener / bare recv loop", framed, bare, "MB/s");
}
