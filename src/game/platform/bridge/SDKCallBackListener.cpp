/*
 * Connects the names of the SDK's messages to handlers, each of which ends in a callback, a log
 * line or an opened address. Describe lists the pairs of name and handler; a sender such as
 * DesktopBridge posts the name and a text to the object called SDKAdapter::c_callBackObjectName.
 * PassOn reads one of SDKInterface's static callbacks at that moment, and a message whose callback
 * is not set is dropped.
 */
#include "game/platform/bridge/SDKCallBackListener.h"

#include "base/http/Url.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/log/CLogger.h"
#include "game/platform/Masked.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/device/NativeUtil.h"

namespace Game {
namespace {

const RegisterType<SDKCallBackListener, Behaviour> registered("SDKCallBackListener");

} // namespace

// The callback's address is a template argument, so this one body gives a separate handler for
// each static. The static is read when the message arrives, so it may be set or replaced after
// Describe has run.
template <CallBack<std::string>* callback>
void SDKCallBackListener::PassOn(const Value& text) {
    if (*callback)
        (*callback)(text.ToString());
}

// The strings must match the sender's exactly, and the compiler cannot check them. Their endings
// follow no pattern: the remote click ends in "ClickCallBack_CB", the local one in "Click_CB".
void SDKCallBackListener::Describe(TypeBuilder<SDKCallBackListener>& type) {
    using Self = SDKCallBackListener;
    using Sdk = SDKInterface;
    type.Message<&Self::OnSDKCallBack>("OnSDKCallBack");
    type.Message<&Self::Error_CB>("Error_CB");
    type.Message<&Self::Log_CB>("Log_CB");
    type.Message<&Self::CopyFromClipboard_CB>("CopyFromClipboard_CB");
    type.Message<&Self::CustomOpenURL_CB>("CustomOpenURL_CB");
    type.Message<&Self::PassOn<&Sdk::s_RefreshSurveyCallBack>>("RefreshSurvey_CB");
    type.Message<&Self::PassOn<&Sdk::s_ReceiveRemoteNoteInfoCallBack>>("ReceiveRemoteNoteInfo_CB");
    type.Message<&Self::PassOn<&Sdk::s_ReceiveRemoteNoteInfoClickCallBack>>(
        "ReceiveRemoteNoteInfoClickCallBack_CB");
    type.Message<&Self::PassOn<&Sdk::s_SendLocalNoteInfoCallBack>>("SendLocalNoteInfoCallBack_CB");
    type.Message<&Self::PassOn<&Sdk::s_ReceiveLocalNoteInfoCallBack>>("ReceiveLocalNoteInfo_CB");
    type.Message<&Self::PassOn<&Sdk::s_ReceiveLocalNoteInfoClickCallBack>>("ReceiveLocalNoteInfoClick_CB");
    type.Message<&Self::PassOn<&Sdk::s_ReceiveStandAlonePayCallBack>>("ReceiveStandAlonePayCallBack_CB");
}

// Not left to OnStart: the first scene is loaded before any frame runs.
void SDKCallBackListener::OnCreate() {
    KeepAcrossScenes(Owner());
}

void SDKCallBackListener::OnSDKCallBack(const Value& text) {
    if (sdkCallBack)
        sdkCallBack(text.ToString());
}

void SDKCallBackListener::Error_CB(const Value& text) {
    CLogger::LogError(text.ToString());
}

void SDKCallBackListener::Log_CB(const Value& text) {
    CLogger::Log(text.ToString());
}

void SDKCallBackListener::CopyFromClipboard_CB(const Value& text) {
    // Unlike in PassOn, a Null ends here, and the callback hears nothing.
    if (text.IsNull())
        return;
    PassOn<&SDKInterface::s_CopyFromClipboard>(text);
    // The callback gets the whole text, the log only its masked form.
    CLogger::Log(Masked(text.ToString()));
}

void SDKCallBackListener::CustomOpenURL_CB(const Value& text) {
    const std::string url = text.ToString();
    if (url.empty())
        return;
    NativeUtil::CustomOpenURL(url);
    CLogger::Log("CustomOpenURL_CB " + std::string(UrlWithoutQuery(url)));
}

} // namespace Game
