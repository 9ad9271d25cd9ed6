#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"
#include "game/tools/harness/SessionType.h"

namespace Game {
class HttpManager;
class ThriftSession;
} // namespace Game

namespace Game::Tools {

/// The network test harness, outside the game's start-up: as it starts, it either connects a native Thrift
/// session to the test server or starts the harness's own script host. Every frame it ticks the network
/// manager, and the script host before that. Main thread only.
class NetEntry final : public Behaviour {
public:
    static void Describe(TypeBuilder<NetEntry>& type);

    NetEntry();

    void InitLuaSession();
    /// Connects without a callback; the session reports failures itself.
    void InitNativeSession();

    std::shared_ptr<ThriftSession> nativeSession;
    /// Kept from the start; the harness uses nothing of it.
    std::shared_ptr<HttpManager> httpManager;
    std::string Address = "127.0.0.1";
    std::int32_t Port = 9001;
    SessionType sessionType = SessionType::NATIVE;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationQuit() override;
};

} // namespace Game::Tools
