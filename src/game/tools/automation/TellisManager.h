#pragma once

#include "base/Log.h"
#include "engine/graphics/resources/Image.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"
#include "game/tools/automation/AutomationTcpServer.h"
#include "game/tools/automation/Locate.h"
#include "game/tools/automation/RPCParser.h"

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace Engine {
class Camera;
}

namespace Game::Tools {

/// The automation server: a request port on which a test driver's JSON-RPC requests are answered, one frame
/// after they arrive, on the main thread, and a push port on which the driver hears every line that the main
/// thread logs once it asks for them. It lives on the kept object "tellisMgr" that TellisUtil makes.
///
/// The main thread only runs the commands and notes the lines to push. The socket threads cut the frames,
/// read the requests and write the replies and pushes; they pick up the main thread's work on their own
/// timers, so that a frame never waits for a socket thread or wakes one.
class TellisManager final : public Behaviour {
public:
    using Client = AutomationTcpServer::Client;

    static void Describe(TypeBuilder<TellisManager>& type);

    /// The request and push ports, once bound.
    std::int32_t port = 5001;
    std::int32_t portSend = 5002;
    bool mRunning = false;
    /// Pushing switched on by the driver.
    bool sendLogFlag = false;
    /// The camera object for screen points, touches and screenshots.
    std::string cameraNameDefault;
    std::string listenAddress = "127.0.0.1";

    /// Milliseconds of the last of each kind: "dump", "screenshot", "handleRpcRequest", "packRpcResponse",
    /// "sendRpcResponse", in the order of Profiled.
    std::vector<std::pair<std::string, std::int64_t>> debugProfilingData;

    /// The request server (index 0) or the push server (index 1), on the first port that can be bound, or
    /// none.
    std::unique_ptr<AutomationTcpServer> initServer(int index);

    /// Whether both the request and the push server found a port.
    bool Listens() const { return server && serverSend; }
    /// Whether a push may be written now: pushing is on and the push client's read loop still runs.
    bool AbleToSend() const;
    /// Whether requests have arrived that the next frame answers.
    bool HasWaitingRequests() const;
    /// The frame hands its pushes to the push server after the late updates, which writes what has gathered
    /// every kPushInterval in one go.
    void PushMessage(std::string_view message);
    void PushRequest(const std::string& method, const std::optional<Value::List>& params);

    /// How long pushes gather before they are written, and how soon a reply is written once its command ran.
    static constexpr std::chrono::milliseconds kPushInterval{50};
    static constexpr std::chrono::milliseconds kReplyInterval{1};
    /// Bytes of pushes, as frames, that may wait for the push server; the oldest give way. A line whose frame
    /// alone is larger could never be sent: it is cut to one piece, and ends in a marker saying so.
    static constexpr std::size_t kMostPushBytes = AutomationTcpServer::kMostWaiting;
    /// The pushes go to the push server's queue in pieces of whole frames of at most this many bytes (a frame
    /// larger than that alone), so that a full queue gives up the oldest lines a piece at a time.
    static constexpr std::size_t kPushPieceBytes = 1024 * 1024;

    /// Runs the commands of the requests that have arrived, then logs what the push port received.
    void HandleAndSendMsg();
    void HandleMsg();
    /// Stops both servers, as on quit.
    void stopListening();

    RPCParser& Rpc() { return rpc; }

    /// Gives the object and every node below it a LocatorPath that names its path from the first object.
    void GetLocatorPathComponent(SceneObject& object, const std::string& path);

    /// A picture of the target size, each pixel the bilinear sample at its lower-left corner.
    static Image ScaleTexture(const Image& source, int targetWidth, int targetHeight);
    /// Decodes the base64 text, in which a blank stands for "+", into the file, replacing what it held.
    static void SavePhotoByString(const std::string& base64, const std::filesystem::path& fullPath);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// A request read on the socket thread, or what its message made the socket thread note for the log.
    struct Incoming {
        Client client;
        std::optional<RPCParser::Request> request;
        LogLevel level = LogLevel::Info;
        std::string note;
    };
    struct Outgoing {
        Client client;
        RPCParser::Outcome outcome;
    };
    /// A log line, or a request to the driver written out already.
    struct Push {
        std::string text;
        bool isRequest = false;
        /// Of its frame when written whole.
        std::size_t frameBytes = 0;

        /// What it takes of kMostPushBytes, once cut if it must be.
        std::size_t QueuedBytes() const { return frameBytes > kMostPushBytes ? kPushPieceBytes : frameBytes; }
    };

    void HandleLog(LogLevel level, std::string_view text);
    void RegisterAgentMethods();
    void addExtRpcMethods();
    void SendPushes();
    /// The places of debugProfilingData's entries. Every answered request sets one, and a search by name
    /// would read each name on the way.
    enum class Profiled { Dump, Screenshot, HandleRpcRequest, PackRpcResponse, SendRpcResponse };
    void SetProfiling(Profiled entry, std::int64_t milliseconds);

    /// On the request server's socket thread: reads the requests that have arrived, and writes the replies
    /// that are ready. Its timer runs while replies are due; WriteReplies tells whether some still are.
    void OnRequestClient(AutomationTcpServer& requests, const Client& client);
    void PollReplies(AutomationTcpServer& requests);
    bool WriteReplies(AutomationTcpServer& requests);
    /// On the push server's socket thread, every kPushInterval while it runs.
    void PollPushes(AutomationTcpServer& pushes);
    void WritePushes(AutomationTcpServer& pushes);
    /// The line's push message, cut to one piece when its frame would be larger than kMostPushBytes.
    static std::string FormatLine(const Push& push);
    /// Of the frame of a push message whose text is that long once escaped.
    static std::size_t MessageFrameBytes(std::size_t escapedLength);
    void OnPushClientConnected(const Client& client);
    void OnPushClientDisconnected(const Client& client);
    void OnPushClientInput(const Client& client);

    Value Dump(const Value& params);
    Value GetScreenSize(const Value& params) const;
    Value GetDebugProfilingData(const Value& params);
    Value CustomCMD(const Value& params);
    Value Screenshot(const Value& params);
    Value RayInput(const Value& params);
    Value RayInputById(const Value& params);
    Value Fish(const Value& params);
    void AddTensionBot();
    void RefreshLocatorPaths();
    /// The named camera, or the default one for "". Throws NullError when there is none.
    const Camera& CameraNamed(const std::string& name) const;
    /// The same, or none.
    const Camera* FindCamera(const std::string& name) const;
    /// The command by locator and its twin by instance id.
    void AddReaders(const std::string& name, const std::function<Value(Locate::Elements)>& read);

    RPCParser rpc;

    /// Shared by the main thread and the socket threads.
    mutable std::mutex m_lock;
    std::vector<Incoming> inbox;
    /// Whether the inbox holds any, for a caller that asks without the lock: one that waits for a request
    /// asks in a loop, and would otherwise contend with the socket thread that delivers it.
    std::atomic<bool> m_inboxFilled = false;
    std::vector<Outgoing> m_outbox;
    /// Requests read whose replies are not yet written, and whether the request server's timer runs for them.
    std::size_t m_unanswered = 0;
    bool m_writingReplies = false;
    std::map<std::string, Client> inboxSend;
    Client clientSend;
    std::deque<Push> m_pushesWaiting;
    std::size_t m_pushBytesWaiting = 0;
    /// Milliseconds of the socket thread's last reply, for debugProfilingData.
    std::atomic<std::int64_t> m_packMilliseconds = 0;
    std::atomic<std::int64_t> m_sendMilliseconds = 0;
    /// This frame's pushes, and the requests that it answers. Main thread only; they keep their room from
    /// frame to frame.
    std::vector<Push> m_pushes;
    std::vector<Incoming> m_arrived;

    /// Last, so that their threads stop before what they use goes.
    std::unique_ptr<AutomationTcpServer> server;
    std::unique_ptr<AutomationTcpServer> serverSend;
};

} // namespace Game::Tools
