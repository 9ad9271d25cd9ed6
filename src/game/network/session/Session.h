#pragma once

#include "base/Event.h"
#include "game/core/Prelude.h"

#include <atomic>
#include <typeindex>
#include <unordered_map>

namespace Game {

class Receiver;
class Sender;
class Socket;
class SocketInfo;

/// A client's link to one server, reused for every reconnection. Make one with NetworkManager::CreateSession,
/// which has it updated every frame. Main thread only, its events included.
class Session {
public:
    static constexpr std::int32_t MSG_ID_LENGTH = 4;
    static constexpr std::int32_t MSG_BODYLENGTH_LENGTH = 10;
    static constexpr std::int32_t DEFAULT_SENDBUFFER_SIZE = 0x100000;
    static constexpr std::int32_t DEFAULT_RECVBUFFER_SIZE = 0x100000;

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    virtual ~Session();

    /// Starts connecting to a literal IP address; `onConnected` runs once, after OnConnected. An attempt that
    /// fails, here or in a later Update, stays connecting until its owner calls Disconnect.
    /// Throws AlreadyConnectException unless the session is disconnected.
    void Connect(const std::string& address, std::int32_t port, Action onConnected = nullptr);

    /// Messages that have arrived are still delivered. Throws AlreadyDisconnectException.
    void Disconnect();

    /// Fires the connect events and delivers the received messages. If the connection has met an error, it
    /// throws that instead, after disconnecting a session that was connected.
    void Update();

    /// Closes the socket at once, dropping what is unsent, and leaves the state as it is.
    void OnApplicationQuit();

    /// Drops the connection, and an error it has met, without firing anything: for the end of the engine, so
    /// that a later start in the same process begins disconnected.
    void ForgetConnection();

    /// Scripts report a lost network here. There is nothing to do: the socket finds out by itself.
    void OnNotReachability() {}

    bool IsConnected() const { return m_State == State::Connected; }
    bool IsConnecting() const { return m_State == State::Connecting; }
    bool IsDisconnected() const { return m_State == State::Disconnected; }

    /// The current connection, if there is one.
    std::shared_ptr<SocketInfo> GetSocketInfo() const { return socketInfo; }
    std::uint8_t GetLastMsgReceiveID() const { return *m_LastMsgReceiveID; }

    /// The registered one of exactly this type. Throws InexistenceException.
    template <class T>
    std::shared_ptr<T> GetSender() const {
        return std::static_pointer_cast<T>(FindSender(typeid(T)));
    }
    template <class T>
    std::shared_ptr<T> GetReceiver() const {
        return std::static_pointer_cast<T>(FindReceiver(typeid(T)));
    }

    void ListenConnected(Action callback) { OnConnected += std::move(callback); }
    void ListenDisconnected(Action callback) { OnDisconnected += std::move(callback); }
    void ListenTimeOut(Action callback) { OnTimeOut += std::move(callback); }

    Event<void()> OnConnected;
    /// Fired from inside Disconnect. A listener may connect again.
    Event<void()> OnDisconnected;
    Event<void()> OnTimeOut;

protected:
    Session();

    /// For constructors. Frames are offered to the receivers in the order of their registration. A second one
    /// of the same type throws RepetitiveRegisterException.
    template <class T>
    void RegisterSender() {
        AddSender(std::make_shared<T>());
    }
    template <class T>
    void RegisterReceiver() {
        AddReceiver(std::make_shared<T>());
    }

    /// The rings' capacities, which bound the size of a frame.
    virtual std::int32_t SendBufferSize() const { return DEFAULT_SENDBUFFER_SIZE; }
    virtual std::int32_t ReceiveBufferSize() const { return DEFAULT_RECVBUFFER_SIZE; }
    virtual std::unique_ptr<Socket> CreateSocket(bool ipv6) = 0;
    virtual void BeforeDisconnect(Socket&) {}

private:
    enum class State { Disconnected, Connecting, Connected };

    void AddSender(std::shared_ptr<Sender> sender);
    void AddReceiver(std::shared_ptr<Receiver> receiver);
    std::shared_ptr<Sender> FindSender(std::type_index type) const;
    std::shared_ptr<Receiver> FindReceiver(std::type_index type) const;
    void RaiseParkedError();
    void FireConnected();

    State m_State = State::Disconnected;
    std::shared_ptr<SocketInfo> socketInfo;
    Action m_OnConnectedCallBack;
    std::vector<std::shared_ptr<Sender>> m_senders;
    std::vector<std::shared_ptr<Receiver>> m_ListReceiver;
    /// Written by the connection's parser, on the network thread.
    std::shared_ptr<std::atomic<std::uint8_t>> m_LastMsgReceiveID;
};

} // namespace Game
