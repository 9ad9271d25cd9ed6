#pragma once

#include "engine/scene/Behaviour.h"
#include "game/platform/bridge/PlinthCallBack.h"

#include <optional>

namespace Game {

/// Receives the messages that the platform SDK sends of its own accord. It handles log lines and addresses
/// itself, and passes the rest on to SDKInterface's static callbacks.
class SDKCallBackListener final : public Behaviour {
public:
    static void Describe(TypeBuilder<SDKCallBackListener>& type);

    /// Receives "OnSDKCallBack".
    CallBack<std::string> sdkCallBack;

private:
    void OnCreate() override;

    // A message's argument is a text, or Null when the SDK gave none.
    void OnSDKCallBack(const Value& text);
    void Error_CB(const Value& text);
    void Log_CB(const Value& text);
    void CopyFromClipboard_CB(const Value& text);
    void CustomOpenURL_CB(const Value& text);
    template <CallBack<std::string>* callback>
    void PassOn(const Value& text);
};

} // namespace Game
