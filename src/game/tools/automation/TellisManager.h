#pragma once

#include "base/Log.h"
#include "engine/graphics/resources/Image.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"
#include "game/tools/automation/AutomationTcpServer.h"
#include "game/tools/automation/Locate.h"
#include "game/tools/automation/RPCParser.h"

#include <array>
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
/// The socket threads only cut frames and note who has input; everything else runs on the main thread.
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
    std::array<std::int32_t, 2> screenSize{};
    std::string listenAddress = "127.0.0.1";

    /// Milliseconds of the last of each kind: "dump", "screenshot", "handleRpcRequest", "packRpcResponse",
    /// "sendRpcResponse".
    std::vector<std::pair<std::string, std::int64_t>> debugProfilingData;

    /// The request server (index 0) or the push server (index 1), on the first port that can be bound, or
    /// none.
    std::unique_ptr<AutomationTcpServer> initServer(int index);

    /// Whether a push may be written now: pushing is on and the push client's read loop still runs.
    bool AbleToSend() const;
    /// Whether a request connection has input that the next frame answers.
    bool HasWaitingRequests() const;
    /// Pushes go out together, once a frame after the late updates.
    void PushMessage(const std::string& message);
    void PushRequest(const std::string& method, const std::optional<Value::List>& params);

    /// Answers what has fully arrived on the request port, then logs what the push port received.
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

    void HandleLog(LogLevel level, std::string_view text);
    void RegisterAgentMethods();
    void addExtRpcMethods();
    void SendPushes();
    void SetProfiling(std::string_view key, std::int64_t milliseconds);

    void OnRequestClient(const Client& client);
    void OnPushClientConnected(const Client& client);
    void OnPushClientDisconnected(const Client& client);
    void OnPushClientInput(const Client& client);

    Value Dump(const Value& params);
    Value GetScreenSize(const Value& params) const;
    Value GetDebugProfilingData(const Value& params) const;
    Value CustomCMD(const Value& params);
    Value Screenshot(const Value& params);
    Value RayInput(const Value& params);
    Value RayInputById(const Value& params);
    Value Fish(const Value& params);
    void AddTensionBot();
    void RefreshLocatorPaths();
    /// The named camera, or the default one for "". Throws NullError when there is none.
    const Camera& CameraNamed(const std::string& name) const;
    /// The command by locator and its twin by instance id.
    void AddReaders(const std::string& name, const std::function<Value(Locate::Elements)>& read);

    RPCParser rpc;
    std::unique_ptr<AutomationTcpServer> server;
    std::unique_ptr<AutomationTcpServer> serverSend;

    /// Filled on the socket threads, drained on the main thread.
    mutable std::mutex m_lock;
    std::map<std::string, Client> inbox;
    std::map<std::string, Client> inboxSend;
    Client clientSend;
    /// The frames of this frame's pushes. Main thread only.
    std::string m_pushes;
};

} // namespace Game::Tools
