/*
 * Registers network sessions, their senders and receivers, and the network manager for scripts. A
 * script creates a session through the manager, connects it, and exchanges messages through the
 * sender and receiver that the session hands out. Raw memory handles get special care:
 * SendFromHandle has IsReadable probe the range before the sender touches it. The Lua variants
 * live in a second module and build on sender and receiver types registered in the first.
 */
#include "game/bindings/Bindings.h"
#include "game/network/CorvidSession.h"
#include "game/network/NetworkManager.h"
#include "game/network/chat/ChatSession.h"
#include "game/network/session/SocketInfo.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace Game {
namespace {

using ScriptSender = TypedSender<std::int32_t, std::int32_t, const void*>;
using ScriptReceiver = TypedReceiver<std::int32_t, LuaByteBuffer>;

void Connect(Session& self, const std::optional<std::string>& address, std::int32_t port,
             Action onConnected) {
    // A nil address is turned into a script error here, before the optional is read; an empty
    // string passes on to the session.
    if (!address)
        throw NullError("address is null");
    self.Connect(*address, port, std::move(onConnected));
}

/// The system reports an address that it cannot copy from, where touching it here would end the process.
/// Protection is kept per page, so reading one byte of each page that the range touches is enough.
bool IsReadable(const void* memory, std::int32_t count) {
    // The page size is asked for once and kept, since it does not change while the process runs.
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(memory);
    // The count must be positive, which SendFromHandle ensures. With pages of 4096 bytes, address
    // 8190 and count 4 give last = 8193, so the range touches pages 1 and 2.
    const auto last = first + static_cast<std::uintptr_t>(count) - 1;
    // A range that runs past the top of the address space wraps round and is refused.
    if (last < first)
        return false;
    std::vector<iovec> pages;
    pages.reserve((last / page) - (first / page) + 1);
    // The first probe is at the start address itself and later ones at page starts: 8190 and then
    // 8192 in the example above.
    for (std::uintptr_t at = first; at <= last; at = (at / page + 1) * page) {
        pages.push_back({reinterpret_cast<void*>(at), 1});
        // Without this break, a range in the topmost page would wrap the next address to 0 and the
        // loop would start over.
        if (at / page == last / page)
            break;
    }
    std::vector<char> sink(pages.size());
    // One local buffer collects the single bytes from all the pages, so it needs one entry where
    // the remote list has many.
    iovec local{sink.data(), sink.size()};
    // The call copies from this very process and returns the number of bytes read. A bad page cuts
    // the count short or gives -1, and so does a list longer than the system's limit on entries,
    // so any of these counts as unreadable.
    const ssize_t read = process_vm_readv(getpid(), &local, 1, pages.data(), pages.size(), 0);
    return read == static_cast<ssize_t>(pages.size());
}

// The probe runs just for lengths from 1 to the send buffer size, which also bounds the number of
// pages it has to visit.
void SendFromHandle(ScriptSender& self, std::int32_t id, std::int32_t length, const void* body) {
    // The sender itself refuses every other length before it reads.
    if (length > 0 && length <= Session::DEFAULT_SENDBUFFER_SIZE && !IsReadable(body, length))
        throw ArgumentError("the handle does not lead to that many bytes");
    self.Send(id, length, body);
}

// Scripts know the Thrift sender and receiver only by their bases.
template <class T>
void BindServerSession(Module& module, std::string_view name) {
    // Sessions are made by the manager's factory and not constructed directly. The two lambdas
    // state base pointer types as their results, which is what makes scripts see Sender and
    // Receiver. The word template is required because the class type depends on T.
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
    // This class adds no members, but BindServerSession names it as the parent of both concrete
    // sessions.
    Class<TCPSession, Session>(module, "TCPSession");
    BindServerSession<CorvidSession>(module, "CorvidSession");
    BindServerSession<ChatSession>(module, "ChatSession");

    // The carrier flag is read with load() and written by assignment, so it needs a pair of
    // lambdas in place of a member pointer.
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
    // The name is given as a base name plus type arguments, in the order of the template
    // parameters: two integers and a handle for the const void pointer.
    Class<ScriptSender, Sender>(module, {"Sender", {"int", "int", "NativeHandle"}})
        .Function<&SendFromHandle>("Send");

    Class<Receiver>(module, "Receiver")
        .Function<&Receiver::Receive>("Receive")
        .Function<&Receiver::Update>("Update");
    Class<ScriptReceiver, Receiver>(module, {"Receiver", {"int", "TetherRuntime.LuaByteBuffer"}})
        .Function<&ScriptReceiver::Update>("Update")
        .Event<&ScriptReceiver::OnReceived>("OnReceived");
}

void BindLuaThrift(Module& module) {
    // This Send takes the body as a view that carries its own length, so it needs neither a
    // separate count nor the page probe.
    Class<LuaThriftSender, ScriptSender>(module, "LuaThriftSender")
        .Constructor<>()
        .Function("Send",
                  [](LuaThriftSender& self, std::int32_t id, std::string_view body) { self.Send(id, body); });

    Class<LuaThriftReceiver, ScriptReceiver>(module, "LuaThriftReceiver")
        .Constructor<>()
        .Function<&LuaThriftReceiver::Listen>("Listen");
}

// Objects in one source file are initialized in the order they are declared, so the module with
// the base types comes first.
const Bindings sessions("Corvid.Network", BindSessions);
const Bindings luaThrift("Corvid.Network.LuaThrift", BindLuaThrift);

} // namespace

} // namespace Game
