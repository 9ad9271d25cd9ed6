#pragma once

#include "game/core/Singleton.h"
#include "game/platform/services/AggregationSDKRequest.h"

namespace Game {

/// The scripts' notification service. What the numbers mean, `time` too, is up to the platform SDK.
class NotifySDK final : public Singleton<NotifySDK> {
public:
    using Text = const std::string&;

    /// These two end with the reported number as their code.
    SdkRequest CheckNotifyAuthorization();
    SdkRequest JumpToSystemSetting();

    void PushUserIdOnLoginSuccess();
    /// Notifications arrive at SDKInterface's static callbacks.
    void ReceiveRemoteNoteInfo();

    SdkRequest RegistLocalNotice(Text messageId, Text messageTitle, Text messageContent, std::int64_t time,
                                 bool isShake, bool showNotificationAlert);
    void RemoveOneLocalNotification(Text notificationId);
    void RemoveAllLocalNotification();
};

} // namespace Game
