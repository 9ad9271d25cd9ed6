/*
 * Runs one lasting link over a succession of connections, each a fresh SocketInfo. Connect makes
 * the socket and its parser; the network thread then leaves a connected flag or an error in the
 * SocketInfo, and Update collects them on the main thread, the error first, before it updates the
 * receivers. State and socketInfo change before any listener runs, so a listener already sees the
 * new state.
 */
#include "game/network/session/Session.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "base/text/Format.h"
#include "game/network/NetworkErrors.h"
#include "game/network/session/Sender.h"
#include "game/network/session/SocketInfo.h"

#include <utility>

namespace Game {
namespace {

template <class T>
std::shared_ptr<T> OfType(const std::vector<std::shared_ptr<T>>& registered, std::type_index type) {
    // Compares the dynamic type, so a registered subclass is not found under its base's type.
    const auto found =
        std::ranges::find_if(registered, [&](const auto& one) { return type == typeid(*one); });
    return found == registered.end() ? nullptr : *found;
}

} // namespace

Session::Session() : m_LastMsgReceiveID(std::make_shared<std::atomic<std::uint8_t>>(0)) {}

Session::~Session() {
    if (socketInfo)
        socketInfo->Close();
    // Others may still share a sender; with a null session its WriteAndSend throws instead of
    // following a dangling pointer.
    for (const auto& sender : m_senders)
        sender->Init(nullptr);
}

void Session::Connect(const std::string& address, std::int32_t port, Action onConnected) {
    if (!IsDisconnected())
        throw AlreadyConnectException();
    m_State = State::Connecting;

    const IPAddress remote = IPAddress::Parse(address);
    // Accepts 0 to 65535. Without the check, the cast below would turn 65536 into port 0.
    if (!std::in_range<std::uint16_t>(port))
        throw RangeError(Format("port {0} is out of range", port));
    m_OnConnectedCallBack = std::move(onConnected);
    // Each connection's parser gets the same receive-id counter, which Connect does not reset.
    socketInfo =
        std::make_shared<SocketInfo>(CreateSocket(remote.isIPv6), SendBufferSize(), ReceiveBufferSize(),
                                     FrameParser(m_ListReceiver, m_LastMsgReceiveID));
    socketInfo->Connect(remote, static_cast<std::uint16_t>(port));
    Log::Info(Format("connecting ip: {0}, port: {1}. flag:{2}", address, port, socketInfo->Flag()));
}

void Session::Disconnect() {
    if (IsDisconnected())
        throw AlreadyDisconnectException();
    m_State = State::Disconnected;
    m_OnConnectedCallBack = nullptr;
    // It is null when Connect threw before making a socket, for instance over the port. The local
    // share keeps the connection alive through the two calls below.
    if (const auto connection = std::exchange(socketInfo, nullptr)) {
        BeforeDisconnect(connection->GetSocket());
        connection->Close();
    }
    OnDisconnected();
}

void Session::Update() {
    if (socketInfo) {
        RaiseParkedError();
        // RaiseParkedError returns only when no error was waiting, so socketInfo is still set
        // here.
        if (socketInfo->TakeConnected())
            FireConnected();
    }
    for (const auto& receiver : m_ListReceiver)
        receiver->Update();
}

void Session::OnApplicationQuit() {
    if (socketInfo)
        socketInfo->GetSocket().Abort();
}

// Unlike Disconnect, this accepts a session that is already disconnected, and it skips
// BeforeDisconnect as well.
void Session::ForgetConnection() {
    m_State = State::Disconnected;
    m_OnConnectedCallBack = nullptr;
    if (const auto connection = std::exchange(socketInfo, nullptr))
        connection->Close();
}

void Session::RaiseParkedError() {
    const std::exception_ptr parked = socketInfo->TakeError();
    if (!parked)
        return;
    try {
        std::rethrow_exception(parked);
    } catch (const std::exception& error) {
        const std::string message = error.what();
        // The socket's own word for it tells a newcomer little, and readers of the log look for errors.
        if (message == SocketInfo::kClosedByPeer)
            Log::Error(ShortTypeName(typeid(*this)) + ": the server closed the connection");
        if (IsConnected()) {
            Log::Info("_InnerException Disconnect:: " + message);
            Disconnect();
        }
        // Comes after Disconnect, so the OnDisconnected listeners have run before those of
        // OnTimeOut.
        if (message == "TimedOut")
            OnTimeOut();
        throw;
    }
}

void Session::FireConnected() {
    m_State = State::Connected;
    const auto connection = socketInfo;
    const Action callback = std::exchange(m_OnConnectedCallBack, nullptr);
    OnConnected();
    // A listener may have dropped or replaced the connection, and the callback belongs to this one
    // alone.
    if (callback && socketInfo == connection)
        callback();
}

void Session::AddSender(std::shared_ptr<Sender> sender) {
    // Tested before Init, so a rejected duplicate is never attached to the session.
    if (OfType(m_senders, typeid(*sender)))
        throw RepetitiveRegisterException();
    sender->Init(this);
    m_senders.push_back(std::move(sender));
}

void Session::AddReceiver(std::shared_ptr<Receiver> receiver) {
    if (OfType(m_ListReceiver, typeid(*receiver)))
        throw RepetitiveRegisterException();
    m_ListReceiver.push_back(std::move(receiver));
}

std::shared_ptr<Sender> Session::FindSender(std::type_index type) const {
    if (auto sender = OfType(m_senders, type))
        return sender;
    throw InexistenceException();
}

std::shared_ptr<Receiver> Session::FindReceiver(std::type_index type) const {
    if (auto receiver = OfType(m_ListReceiver, type))
        return receiver;
    throw InexistenceException();
}

} // namespace Game
