#include "base/ScopeExit.h"
#include "game/bindings/Bindings.h"
#include "game/network/CorvidSession.h"
#include "game/network/NetworkManager.h"
#include "game/network/chat/ChatSession.h"
#include "game/network/session/SocketInfo.h"

#include <sys/mman.h>
#include <unistd.h>

namespace Game {
namespace {

using ScriptSender = TypedSender<std::int32_t, std::int32_t, const void*>;
using ScriptReceiver = TypedReceiver<std::int32_t, LuaByteBuffer>;

void Connect(Session& self, const std::optional<std::string>& address, std::int32_t port,
             Action onConnected) {
    if (!address)
        throw NullError("address is null");
    self.Connect(*address, port, std::move(onConnected));
}

/// The system reports an address that it cannot copy from, where touching it here would end the process.
bool IsReadable(const void* memory, std::int32_t count) {
    const int scratch = memfd_create("probe", MFD_CLOEXEC);
    const ScopeExit release([scratch] { close(scratch); });
    return write(scratch, memory, count) == count;
}

void SendFromHandle(ScriptSender& self, std::int32_t id, std::int32_t length, const void* body) {
    // The sender itself refuses every other length before it reads.
    if (length > 0 && length <= Session::DEFAULT_SENDBUFFER_SIZE && !IsReadable(body, length))
        throw ArgumentError("the handle does not lead to that many bytes");
    self.Send(id, length, body);
}

// Scripts know the Thrift sender and receiver only by their bases.
template <class T>
void BindServerSession(Module& module, std::string_view name) {
    Class<T, TCPSession>(module, name)
        .Constructor([] { return NetworkManager::CreateSession<T>(); })
        .template Function<&T::ListenConnected>("ListenConnected")
        .template Function<&T::ListenDisconnected>("ListenDisconnected")
        .template Function<&T::ListenTimeOut>("ListenTimeOut")
        .Variable("ThriftSender", [](T& self) -> std::shared_ptr<Sender> { return self.GetThriftSender(); })
        .Variable("ThriftReceiver",
                  [](T& self) -> std::shared_ptr<Receiver> { return self.GetThriftReceiver(); })
        .template Variable<&T::GetLuaThriftSender>("LuaThriftSender")
        .template Variable<&T::GetLuaThriftReceiver>("LuaThriftReceiver")
        .template Variable<&T::Instance>("Instance");
}

void BindSessions(Module& module) {
    Class<Session>(module, "Session")
        .Function<&Session::GetSocketInfo>("GetSocketInfo")
        .Function<&Session::GetLastMsgReceiveID>("GetLastMsgReceiveID")
        .Function<&Connect>("Connect", Defaults(std::nullopt))
        .Function<&Session::Disconnect>("Disconnect")
        .Function<&Session::OnNotReachability>("OnNotReachability")
        .Constant("MSG_ID_LENGTH", Session::MSG_ID_LENGTH)
        .Constant("MSG_BODYLENGTH_LENGTH", Session::MSG_BODYLENGTH_LENGTH)
        .Variable<&Session::IsConnected>("IsConnected")
        .Variable<&Session::IsDisconnected>("IsDisconnected")
        .Variable<&Session::IsConnecting>("IsConnecting")
        .Event<&Session::OnConnected>("OnConnected")
        .Event<&Session::OnDisconnected>("OnDisconnected")
        .Event<&Session::OnTimeOut>("OnTimeOut");
    Class<TCPSession, Session>(module, "TCPSession");
    BindServerSession<CorvidSession>(module, "CorvidSession");
    BindServerSession<ChatSession>(module, "ChatSession");

    Library(module, "NetworkManager")
        .Function<&NetworkManager::Tick>("Tick")
        .Function<&NetworkManager::OnApplicationQuit>("OnApplicationQuit")
        .Function<&NetworkManager::isNetworkReachable>("isNetworkReachable")
        .Function<&NetworkManager::UpdateReachability>("UpdateReachability")
        .Function<&NetworkManager::GetIPByDomain>("GetIPByDomain")
        .Function<&NetworkManager::GetIP>("GetIP")
        .Variable<&NetworkManager::Reachability>("Reachability")
        .Variable(
            "IsCarrierDataNetwork", [] { return NetworkManager::IsCarrierDataNetwork.load(); },
            [](bool flag) { NetworkManager::IsCarrierDataNetwork = flag; });

    Class<Sender>(module, "Sender").Function<&Sender::ProcessCustomData>("ProcessCustomData");
    Class<ScriptSender, Sender>(module, "Sender_int_int_NativeHandle").Function<&SendFromHandle>("Send");

    Class<Receiver>(module, "Receiver")
        .Function<&Receiver::Receive>("Receive")
        .Function<&Receiver::Update>("Update");
    Class<ScriptReceiver, Receiver>(module, "Receiver_int_TetherRuntime_LuaByteBuffer")
        .Function<&ScriptReceiver::Update>("Update")
        .Event<&ScriptReceiver::OnReceived>("OnReceived");
}

void BindLuaThrift(Module& module) {
    Class<LuaThriftSender, ScriptSender>(module, "LuaThriftSender")
        .Constructor<>()
        .Function("Send",
                  [](LuaThriftSender& self, std::int32_t id, std::string_view body) { self.Send(id, body); });

    Class<LuaThriftReceiver, ScriptReceiver>(module, "LuaThriftReceiver")
        .Constructor<>()
        .Function<&LuaThriftReceiver::Listen>("Listen");
}

const Bindings sessions("Corvid.Network", BindSessions);
const Bindings luaThrift("Corvid.Network.LuaThrift", BindLuaThrift);

} // namespace

} // namespace Game
