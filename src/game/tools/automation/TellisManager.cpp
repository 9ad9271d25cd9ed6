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

#include <algorithm>
#include <chrono>
#include <iterator>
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
    // In the order of Profiled.
    for (const char* key : {"dump", "screenshot", "handleRpcRequest", "packRpcResponse", "sendRpcResponse"})
        debugProfilingData.emplace_back(key, 0);
    if (const auto camera = SceneObject::FindOfType<Camera>())
        cameraNameDefault = camera->Owner().Name();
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
            candidate->onReceived = [this, requests = candidate.get()](const Client& client) {
                OnRequestClient(*requests, client);
            };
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
        if (index == 1)
            candidate->Schedule(kPushInterval, [this, pushes = candidate.get()] { PollPushes(*pushes); });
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
    // What is ready still goes out, before the connections close.
    if (server) {
        server->Schedule({}, [this, requests = server.get()] { WriteReplies(*requests); });
        server->Stop();
    }
    if (serverSend) {
        serverSend->Schedule({}, [this, pushes = serverSend.get()] { WritePushes(*pushes); });
        serverSend->Stop();
    }
    const std::scoped_lock lock(m_lock);
    clientSend = nullptr;
}

void TellisManager::OnRequestClient(AutomationTcpServer& requests, const Client& client) {
    std::vector<Incoming> arrived;
    for (const std::string& message : client->Filter().swap_msgs()) {
        Incoming& incoming = arrived.emplace_back(Incoming{client});
        // One malformed message costs only itself: the main thread logs why, and the driver gets no reply.
        try {
            incoming.request = RPCParser::ParseRequest(message);
            if (!incoming.request)
                incoming.note = "ignore message without method";
        } catch (const std::exception& error) {
            incoming.level = LogLevel::Exception;
            incoming.note = error.what();
        }
    }
    const auto asked = static_cast<std::size_t>(std::count_if(
        arrived.begin(), arrived.end(), [](const Incoming& incoming) { return incoming.request; }));
    // The timer starts before the main thread can see the requests, so that this thread has nothing left to
    // do while the frame that answers them runs.
    bool startTimer = false;
    {
        const std::scoped_lock lock(m_lock);
        m_unanswered += asked;
        startTimer = asked > 0 && !m_writingReplies;
        m_writingReplies |= startTimer;
    }
    if (startTimer)
        requests.Schedule(kReplyInterval, [this, &requests] { PollReplies(requests); });
    const std::scoped_lock lock(m_lock);
    std::move(arrived.begin(), arrived.end(), std::back_inserter(inbox));
    m_inboxFilled = !inbox.empty();
}

void TellisManager::PollReplies(AutomationTcpServer& requests) {
    if (WriteReplies(requests))
        requests.Schedule(kReplyInterval, [this, &requests] { PollReplies(requests); });
}

bool TellisManager::WriteReplies(AutomationTcpServer& requests) {
    std::vector<Outgoing> ready;
    bool due = false;
    {
        const std::scoped_lock lock(m_lock);
        // Moved out, so that the outbox keeps its room and the main thread need not allocate.
        ready.assign(std::make_move_iterator(m_outbox.begin()), std::make_move_iterator(m_outbox.end()));
        m_outbox.clear();
        m_unanswered -= std::min(m_unanswered, ready.size());
        due = m_unanswered > 0;
        m_writingReplies = due;
    }
    using Clock = std::chrono::steady_clock;
    for (const auto& [client, outcome] : ready) {
        const auto t0 = Clock::now();
        std::string reply;
        try {
            reply = RPCParser::FormatReply(outcome);
        } catch (const std::exception& error) {
            // A result that JSON cannot hold still gets its reply, so that the driver does not wait for ever.
            Log::Warning(Format("the reply to {0} cannot be written: {1}", client->Remote(), error.what()));
            reply = RPCParser::formatResponseError(outcome.id, std::nullopt, error);
        }
        std::string bytes = AutomationPacketFilter::pack(reply);
        const auto t1 = Clock::now();
        Guarded([&] { requests.Send(client, std::move(bytes)); });
        m_packMilliseconds = Milliseconds(t0, t1);
        m_sendMilliseconds = Milliseconds(t1, Clock::now());
    }
    return due;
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
    {
        const std::scoped_lock lock(m_lock);
        if (inbox.empty())
            return;
        m_arrived.swap(inbox);
        m_inboxFilled = false;
    }
    for (Incoming& incoming : m_arrived) {
        if (!incoming.request) {
            Log::Write(incoming.level, incoming.note);
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        RPCParser::Outcome outcome = rpc.Run(*incoming.request);
        SetProfiling(Profiled::HandleRpcRequest, Milliseconds(start, std::chrono::steady_clock::now()));
        // Straight into the outbox, whose room the socket thread keeps: a list of our own in between would be
        // one more that the frame must write and read.
        const std::scoped_lock lock(m_lock);
        m_outbox.push_back({std::move(incoming.client), std::move(outcome)});
    }
    m_arrived.clear();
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
    return m_inboxFilled;
}

void TellisManager::PushMessage(std::string_view message) {
    if (AbleToSend())
        m_pushes.push_back(
            {std::string(message), false, MessageFrameBytes(RPCParser::EscapedLength(message))});
}

void TellisManager::PushRequest(const std::string& method, const std::optional<Value::List>& params) {
    if (!AbleToSend())
        return;
    Guarded([&] {
        std::string text = RPCParser::formatRequest(method, NewUuid(), params);
        const std::size_t frameBytes = AutomationPacketFilter::kHeaderSize + text.size();
        m_pushes.push_back({std::move(text), true, frameBytes});
    });
}

void TellisManager::SendPushes() {
    if (m_pushes.empty())
        return;
    const std::scoped_lock lock(m_lock);
    for (Push& push : m_pushes) {
        m_pushBytesWaiting += push.QueuedBytes();
        m_pushesWaiting.push_back(std::move(push));
    }
    m_pushes.clear();
    while (m_pushBytesWaiting > kMostPushBytes) {
        m_pushBytesWaiting -= m_pushesWaiting.front().QueuedBytes();
        m_pushesWaiting.pop_front();
    }
}

void TellisManager::PollPushes(AutomationTcpServer& pushes) {
    WritePushes(pushes);
    pushes.Schedule(kPushInterval, [this, &pushes] { PollPushes(pushes); });
}

void TellisManager::WritePushes(AutomationTcpServer& pushes) {
    std::deque<Push> waiting;
    Client target;
    {
        const std::scoped_lock lock(m_lock);
        waiting.swap(m_pushesWaiting);
        m_pushBytesWaiting = 0;
        target = clientSend;
    }
    if (waiting.empty() || !target)
        return;
    std::string piece;
    const auto sendPiece = [&] {
        if (!piece.empty())
            Guarded([&] { pushes.Send(target, std::exchange(piece, {}), true); });
    };
    for (const Push& push : waiting) {
        std::string frame;
        Guarded([&] { frame = AutomationPacketFilter::pack(push.isRequest ? push.text : FormatLine(push)); });
        if (piece.size() + frame.size() > kPushPieceBytes)
            sendPiece();
        piece += frame;
    }
    sendPiece();
}

std::string TellisManager::FormatLine(const Push& push) {
    if (push.frameBytes <= kMostPushBytes)
        return RPCParser::formatMessage(push.text, NewUuid());
    // Room for the marker, whose number has at most 20 digits.
    constexpr std::size_t kMarkerRoom = 64;
    std::string kept =
        RPCParser::EscapedPrefix(push.text, kPushPieceBytes - MessageFrameBytes(0) - kMarkerRoom);
    kept += Format(" [cut: {0} bytes left out]", push.text.size() - kept.size());
    return RPCParser::formatMessage(kept, NewUuid());
}

std::size_t TellisManager::MessageFrameBytes(std::size_t escapedLength) {
    // The message's members around the text, with an id as long as NewUuid's.
    static const std::size_t around = RPCParser::formatMessage("", NewUuid()).size();
    return AutomationPacketFilter::kHeaderSize + around + escapedLength;
}

void TellisManager::HandleLog(LogLevel, std::string_view text) {
    std::vector<std::string> logged;
    Guarded([&] { logged = DebugMsg::DealWithMsg(text); });
    PushMessage(text);
    // The log does not tell its listeners what they log themselves, so the scanner's lines go out here.
    for (const std::string& line : logged)
        PushMessage(line);
}

void TellisManager::SetProfiling(Profiled entry, std::int64_t milliseconds) {
    if (const auto index = static_cast<std::size_t>(entry); index < debugProfilingData.size())
        debugProfilingData[index].second = milliseconds;
}

Value TellisManager::Dump(const Value& params) {
    const auto start = std::chrono::steady_clock::now();
    const bool onlyVisible = !params.IsList() || params.AsList().empty() || params.AsList()[0].AsBool();
    Value tree = HierarchyDump::Write(onlyVisible);
    SetProfiling(Profiled::Dump, Milliseconds(start, std::chrono::steady_clock::now()));
    return tree;
}

Value TellisManager::GetScreenSize(const Value&) const {
    return Value::List{Screen::Width(), Screen::Height()};
}

Value TellisManager::GetDebugProfilingData(const Value&) {
    SetProfiling(Profiled::PackRpcResponse, m_packMilliseconds);
    SetProfiling(Profiled::SendRpcResponse, m_sendMilliseconds);
    Value::Record record;
    for (const auto& [name, value] : debugProfilingData)
        record.emplace_back(name, value);
    return record;
}

} // namespace Game::Tools
