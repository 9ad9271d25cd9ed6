#include "game/tools/automation/TellisManager.h"

#include "base/Error.h"
#include "base/text/Format.h"
#include "engine/graphics/components/Camera.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/tools/automation/DebugMsg.h"
#include "game/tools/automation/HierarchyDump.h"
#include "game/tools/automation/TellisUtil.h"

#include <chrono>
#include <random>

namespace Game::Tools {
namespace {

const RegisterType<TellisManager, Behaviour> registered("TellisManager");

/// The version of the agent protocol that drivers check.
constexpr int kSdkVersion = 6;
constexpr int kTries = 5;

std::string NewUuid() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    constexpr char kDigits[] = "0123456789abcdef";
    for (char& place : text) {
        if (place == 'x')
            place = kDigits[digit(random)];
        else if (place == 'y')
            place = kDigits[8 + digit(random) % 4];
    }
    return text;
}

std::int64_t Milliseconds(std::chrono::steady_clock::time_point from,
                          std::chrono::steady_clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

} // namespace

void TellisManager::Describe(TypeBuilder<TellisManager>& type) {
    type.Field<&TellisManager::cameraNameDefault>("cameraNameDefault");
}

void TellisManager::OnCreate() {
    listenAddress = TellisUtil::listenAddress;
    port = TellisUtil::port;
    portSend = port == 0 ? 0 : port + 1;
    for (const char* key : {"dump", "screenshot", "handleRpcRequest", "packRpcResponse", "sendRpcResponse"})
        debugProfilingData.emplace_back(key, 0);
    if (const auto camera = SceneObject::FindOfType<Camera>())
        cameraNameDefault = camera->Owner().Name();
    screenSize = {Screen::Width(), Screen::Height()};
    KeepAcrossScenes(Owner());

    RegisterAgentMethods();
    addExtRpcMethods();

    mRunning = true;
    sendLogFlag = false;
    if (listenAddress != "127.0.0.1")
        Log::Warning(
            Format("The automation server listens on {0}: whoever reaches it can run scripts in the game",
                   listenAddress));
    server = initServer(0);
    if (!server)
        Log::Error(Format("Unable to find an unused port from {0} to {1} of odd", port, port + 10));
    serverSend = initServer(1);
    if (!serverSend)
        Log::Error(Format("Unable to find an unused port from {0} to {1} of even", portSend, portSend + 10));
}

std::unique_ptr<AutomationTcpServer> TellisManager::initServer(int index) {
    // Port 0 leaves the choice to the system, which needs one try.
    const int tries = port == 0 ? 1 : kTries;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const int offset = port == 0 ? 0 : index + 2 * attempt;
        auto candidate = std::make_unique<AutomationTcpServer>(listenAddress, port + offset);
        if (index == 0) {
            candidate->onReceived = [this](const Client& client) { OnRequestClient(client); };
            candidate->onConnected = [](const Client& client) {
                Log::Info(Format("TCP client {0} has connected.", client->Remote()));
            };
            candidate->onDisconnected = [](const Client& client) {
                Log::Info(Format("TCP client {0} has disconnected.", client->Remote()));
            };
        } else {
            candidate->onReceived = [this](const Client& client) { OnPushClientInput(client); };
            candidate->onConnected = [this](const Client& client) { OnPushClientConnected(client); };
            candidate->onDisconnected = [this](const Client& client) { OnPushClientDisconnected(client); };
        }
        try {
            candidate->Start();
        } catch (const IoError& error) {
            Log::Info(Format("Tcp server bind to port {0} Failed!", port + offset));
            Log::Info("--- Failed Trace Begin ---");
            Log::Warning(error.what());
            Log::Info("--- Failed Trace End ---");
            continue;
        }
        (index % 2 == 0 ? port : portSend) = candidate->Port();
        Log::Info(Format("Tcp server started and listening at {0}", candidate->Port()));
        return candidate;
    }
    return nullptr;
}

void TellisManager::RegisterAgentMethods() {
    for (const char* name : {"isVRSupported", "hasMovementFinished", "RotateObject", "ObjectLookAt"})
        rpc.addRpcMethod(name, [](const Value&) -> Value { throw StateError("VR is not supported"); });
    rpc.addRpcMethod("GetSDKVersion", [](const Value&) { return Value(kSdkVersion); });
    rpc.addRpcMethod("Dump", [this](const Value& params) { return Dump(params); });
    rpc.addRpcMethod("GetScreenSize", [this](const Value& params) { return GetScreenSize(params); });
    rpc.addRpcMethod("GetDebugProfilingData",
                     [this](const Value& params) { return GetDebugProfilingData(params); });
}

void TellisManager::OnEnable() {
    Log::Listeners() += {this, &TellisManager::HandleLog};
}

void TellisManager::OnDisable() {
    Log::Listeners() -= {this, &TellisManager::HandleLog};
}

void TellisManager::OnUpdate() {
    HandleAndSendMsg();
    HandleMsg();
    if (Input::WentDown(KeyOf('r')))
        RefreshLocatorPaths();
}

void TellisManager::OnApplicationQuit() {
    stopListening();
}

void TellisManager::OnDestroy() {
    stopListening();
}

void TellisManager::OnLateUpdate() {
    SendPushes();
}

void TellisManager::stopListening() {
    Guarded([this] { SendPushes(); });
    mRunning = false;
    if (server)
        server->Stop();
    if (serverSend)
        serverSend->Stop();
    const std::scoped_lock lock(m_lock);
    clientSend = nullptr;
}

void TellisManager::OnRequestClient(const Client& client) {
    const std::scoped_lock lock(m_lock);
    inbox[client->Remote()] = client;
}

void TellisManager::OnPushClientConnected(const Client& client) {
    Log::Info(Format("TCP client {0} has connected.", client->Remote()));
    const std::scoped_lock lock(m_lock);
    clientSend = client;
}

void TellisManager::OnPushClientDisconnected(const Client& client) {
    Log::Info(Format("TCP client {0} has disconnected.", client->Remote()));
    const std::scoped_lock lock(m_lock);
    // Only the target's own departure clears it: another client may have taken its place.
    if (clientSend == client)
        clientSend = nullptr;
}

void TellisManager::OnPushClientInput(const Client& client) {
    const std::scoped_lock lock(m_lock);
    inboxSend[client->Remote()] = client;
}

void TellisManager::HandleAndSendMsg() {
    std::map<std::string, Client> waiting;
    {
        const std::scoped_lock lock(m_lock);
        waiting.swap(inbox);
    }
    using Clock = std::chrono::steady_clock;
    for (const auto& [remote, client] : waiting) {
        for (const std::string& message : client->Filter().swap_msgs()) {
            const auto t0 = Clock::now();
            std::optional<std::string> reply;
            // One malformed message costs only itself; the driver gets no reply to it.
            if (!Guarded([&] { reply = rpc.HandleMessage(message); }) || !reply)
                continue;
            const auto t1 = Clock::now();
            std::string bytes = AutomationPacketFilter::pack(*reply);
            const auto t2 = Clock::now();
            Guarded([&] { server->Send(client, std::move(bytes)); });
            const auto t3 = Clock::now();
            SetProfiling("handleRpcRequest", Milliseconds(t0, t1));
            SetProfiling("packRpcResponse", Milliseconds(t1, t2));
            SetProfiling("sendRpcResponse", Milliseconds(t2, t3));
        }
    }
}

void TellisManager::HandleMsg() {
    std::map<std::string, Client> waiting;
    {
        const std::scoped_lock lock(m_lock);
        waiting.swap(inboxSend);
    }
    for (const auto& [remote, client] : waiting) {
        for (const std::string& message : client->Filter().swap_msgs())
            Log::Info(message);
    }
}

bool TellisManager::AbleToSend() const {
    if (!sendLogFlag || !serverSend || !serverSend->IsRunning())
        return false;
    const std::scoped_lock lock(m_lock);
    return clientSend && clientSend->IsConnected();
}

bool TellisManager::HasWaitingRequests() const {
    const std::scoped_lock lock(m_lock);
    return !inbox.empty();
}

void TellisManager::PushMessage(const std::string& message) {
    if (AbleToSend())
        m_pushes += AutomationPacketFilter::pack(RPCParser::formatMessage(message, NewUuid()));
}

void TellisManager::PushRequest(const std::string& method, const std::optional<Value::List>& params) {
    if (AbleToSend())
        m_pushes += AutomationPacketFilter::pack(RPCParser::formatRequest(method, NewUuid(), params));
}

void TellisManager::SendPushes() {
    if (m_pushes.empty())
        return;
    std::string frames = std::exchange(m_pushes, {});
    Client target;
    {
        const std::scoped_lock lock(m_lock);
        target = clientSend;
    }
    if (target && serverSend && serverSend->IsRunning())
        serverSend->Send(target, std::move(frames), true);
}

void TellisManager::HandleLog(LogLevel, std::string_view text) {
    std::vector<std::string> logged;
    Guarded([&] { logged = DebugMsg::DealWithMsg(text); });
    PushMessage(std::string(text));
    // The log does not tell its listeners what they log themselves, so the scanner's lines go out here.
    for (const std::string& line : logged)
        PushMessage(line);
}

void TellisManager::SetProfiling(std::string_view key, std::int64_t milliseconds) {
    for (auto& [name, value] : debugProfilingData) {
        if (name == key)
            value = milliseconds;
    }
}

Value TellisManager::Dump(const Value& params) {
    const auto start = std::chrono::steady_clock::now();
    const bool onlyVisible = !params.IsList() || params.AsList().empty() || params.AsList()[0].AsBool();
    Value tree = HierarchyDump::Write(onlyVisible);
    SetProfiling("dump", Milliseconds(start, std::chrono::steady_clock::now()));
    return tree;
}

Value TellisManager::GetScreenSize(const Value&) const {
    return Value::List{Screen::Width(), Screen::Height()};
}

Value TellisManager::GetDebugProfilingData(const Value&) const {
    Value::Record record;
    for (const auto& [name, value] : debugProfilingData)
        record.emplace_back(name, value);
    return record;
}

} // namespace Game::Tools
