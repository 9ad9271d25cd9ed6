#include "game/platform/services/NotifySDK.h"

#include "base/text/Format.h"
#include "game/core/log/CLogger.h"
#include "game/platform/SDKInterface.h"

namespace Game {
namespace {

SdkRequest AskForNumber(const char* operation, void (*ask)(PlinthCallBack<int>)) {
    CLogger::Log(Format("[aggregationSDK]{0}", operation));
    const auto request = std::make_shared<AggregationSDKRequest>();
    ask([=](int number) {
        CLogger::Log(Format("[aggregationSDK]{0}Callback code: {1}", operation, number));
        request->SetResult(number, "");
    });
    return request;
}

} // namespace

SdkRequest NotifySDK::CheckNotifyAuthorization() {
    return AskForNumber("CheckNotifyAuthorization", SDKInterface::CheckNotifyAuthorization);
}

SdkRequest NotifySDK::JumpToSystemSetting() {
    return AskForNumber("JumpToSystemSetting", SDKInterface::JumpToSystemSetting);
}

void NotifySDK::PushUserIdOnLoginSuccess() {
    CLogger::Log("[aggregationSDK]PushUserIdOnLoginSuccess");
    SDKInterface::PushUserIdOnLoginSuccess();
}

void NotifySDK::ReceiveRemoteNoteInfo() {
    CLogger::Log("[aggregationSDK]ReceiveRemoteNoteInfo");
    SDKInterface::ReceiveRemoteNoteInfo();
}

SdkRequest NotifySDK::RegistLocalNotice(Text messageId, Text messageTitle, Text messageContent,
                                        std::int64_t time, bool isShake, bool showNotificationAlert) {
    CLogger::Log(
        Format("[aggregationSDK]RegistLocalNotice\n messageId:{0}\n messageTitle{1}\n messageContent{2}\n"
               " time{3}\n isShake{4}\n showNotificationAlert{5}\n ",
               messageId, messageTitle, messageContent, time, isShake, showNotificationAlert));
    const auto request = std::make_shared<AggregationSDKRequest>();
    const RegLocalNotice notice{messageId, messageTitle, messageContent,
                                time,      isShake,      showNotificationAlert};
    SDKInterface::RegistLocalNoticeWithCode(notice, [request](int code, Text text) {
        CLogger::Log("[aggregationSDK]RegistLocalNoticeCallback result: " + text);
        request->SetResult(code, text);
    });
    return request;
}

void NotifySDK::RemoveOneLocalNotification(Text notificationId) {
    CLogger::Log("[aggregationSDK]RemoveOneLocalNotification notificationId:" + notificationId);
    SDKInterface::RemoveOneLocalNotification(notificationId);
}

void NotifySDK::RemoveAllLocalNotification() {
    CLogger::Log("[aggregationSDK]RemoveAllLocalNotification");
    SDKInterface::RemoveAllLocalNotification();
}

} // namespace Game
