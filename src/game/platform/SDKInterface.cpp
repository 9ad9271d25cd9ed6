/*
 * Offers the game's static entry points to the platform SDK and hands nearly all of them on to
 * SDKAdapter; the guest, password and verification-code logins go to KelvaneSDKInterface instead.
 * The component made before the first scene initialises the SDK, then starts the crash reporter
 * and asks for the server. Many entry points drop a request whose record, text or callback is
 * missing, and they do so without calling back, so a caller must not wait for an answer to an
 * incomplete request. The static callbacks are cleared at shutdown.
 */
#include "game/platform/SDKInterface.h"

#include "engine/host/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/log/CLogger.h"
#include "game/platform/PlatformServices.h"
#include "game/platform/SDKInterfaceiOSHelper.h"
#include "game/platform/bridge/SDKAdapter.h"
#include "game/platform/device/NativeUtil.h"
#include "game/platform/web/KelvaneSDKInterface.h"

namespace Game {
namespace {

const RegisterType<SDKInterface, Behaviour> registered("SDKInterface");

// On success the text is the id that the reporter is initialised with. With any other code it is
// the error to log, and no reporter is started.
void StartCrashReporter(int code, const std::string& text) {
    if (code != kSdkSuccess)
        return CLogger::LogError("Wexal init err: " + text);
    ICrashReporter& reporter = *PlatformServices::Current().crashReporter;
    // The debug mode is set before Init, and the handler is enabled only once Init has returned.
    reporter.SetDebugMode(SDKInterface::DEBUG);
    reporter.Init(text);
    reporter.EnableExceptionHandler();
}

// A failed request leaves no trace here; only a success is logged.
void LogServer(int code, const std::string& text) {
    if (code == kSdkSuccess)
        CLogger::Log("xoxo GetServer response " + text);
}

// The scripts that set them end with the engine, and a later start, as in tests, must not call them.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] {
    // The list is written out by hand, so a new static callback has to be added to it to be
    // cleared too.
    for (CallBack<std::string>* callback :
         {&SDKInterface::s_SDKInitCallBack, &SDKInterface::s_RefreshSurveyCallBack,
          &SDKInterface::s_CopyFromClipboard, &SDKInterface::s_ReceiveRemoteNoteInfoCallBack,
          &SDKInterface::s_ReceiveRemoteNoteInfoClickCallBack, &SDKInterface::s_SendLocalNoteInfoCallBack,
          &SDKInterface::s_ReceiveLocalNoteInfoCallBack, &SDKInterface::s_ReceiveLocalNoteInfoClickCallBack,
          &SDKInterface::s_ReceiveStandAlonePayCallBack})
        *callback = {};
});

} // namespace

// Both components live on one object that is kept when scenes change, so they are created once and
// not per scene.
void SDKInterface::OnBeforeSceneLoadRuntimeMethod() {
    const auto object = SceneObject::Create("AggregationSDKGameObject");
    object->AddComponent<SDKInterface>();
    object->AddComponent<KelvaneSDKInterface>();
    KeepAcrossScenes(*object);
}

// The order matters to a maintainer: the adapter is set up first, then the SDK, and only then do
// the two queries go out.
void SDKInterface::OnCreate() {
    SDKAdapter::Init();
    SDKAdapter::InitSDK();
    SDKAdapter::GetWexalAppId(&StartCrashReporter);
    GetServer(&LogServer);
}

void SDKInterface::SetSDKInfo(Maybe<SDKInitInfo> info) {
    if (info)
        SDKAdapter::SetSDKInfo(*info);
}

// OnCreate has already made this call once, so a script that calls it asks for a repeated
// initialisation.
void SDKInterface::InitSDK() {
    SDKAdapter::InitSDK();
}

void SDKInterface::AgreePrivacy() {
    SDKAdapter::AgreePrivacy();
}

// The adapter and KelvaneSDKInterface each hold the address, so both are updated together. An
// empty one changes neither.
void SDKInterface::UpdateServer(Text serverUrl) {
    if (serverUrl.empty())
        return;
    SDKAdapter::UpdateServer(serverUrl);
    KelvaneSDKInterface::sdkUrl = serverUrl;
}

void SDKInterface::UpdateLanguage(Text languageType) {
    SDKAdapter::UpdateLanguage(languageType);
}

// The answer has no other way back than the callback, so without one the request is not made. The
// other queries follow the same rule.
void SDKInterface::GetServer(SdkCallBack callback) {
    if (callback)
        SDKAdapter::GetServer("", callback);
}

void SDKInterface::GetCdnUrl(SdkCallBack callback) {
    if (callback)
        SDKAdapter::GetCdnUrl(callback);
}

// The callback is required even though this is a command: without it the adapter is not asked to
// exit.
void SDKInterface::ExitGame(Text exitType, SdkCallBack callback) {
    if (callback)
        SDKAdapter::Exit(exitType, callback);
}

void SDKInterface::IsWxAppInstalled(SdkCallBack callback) {
    if (callback)
        SDKAdapter::IsWxAppInstalled(callback);
}

// An empty callback is handed on here, not dropped as in the queries above.
void SDKInterface::CopyFromClipboard(SdkCallBack callback) {
    SDKAdapter::CopyFromClipboard(callback);
}

void SDKInterface::CopyToClipboard(Text content) {
    SDKAdapter::CopyToClipboard(content);
}

void SDKInterface::CustomOpenURL(Text url) {
    NativeUtil::CustomOpenURL(url);
}

void SDKInterface::GetClientId(IntCallBack callback) {
    if (callback)
        SDKAdapter::GetClientId(callback);
}

void SDKInterface::GetClientIdString(TextCallBack callback) {
    if (callback)
        SDKAdapter::GetClientIdString(callback);
}

void SDKInterface::GetDeviceId(TextCallBack callback) {
    if (callback)
        SDKAdapter::GetDeviceId(callback);
}

// An empty id is ignored, so this cannot serve to clear one that was set earlier.
void SDKInterface::GASetUserId(Text userId) {
    if (!userId.empty())
        SDKAdapter::SetUserId(userId);
}

void SDKInterface::GATrack(Maybe<GATrackInfo> info) {
    if (!info)
        return;
    // The event type is rewritten in a copy, which leaves the caller's record with the type it
    // came with.
    GATrackInfo event = *info;
    event.eventType = SDKInterfaceiOSHelper::getTransformationTrackType(event.eventType);
    SDKAdapter::GATrack(event);
}

void SDKInterface::GAProfileTrack(Maybe<GAProfileTrackInfo> info) {
    if (info)
        SDKAdapter::GAProfileTrack(*info);
}

// As with GASetUserId, an empty id is ignored and does not clear anything.
void SDKInterface::SetGameId(Text gameId) {
    if (!gameId.empty())
        SDKAdapter::SetGameId(gameId);
}

// Shares the path of the variant with a code. The test for an empty callback happens there, on
// what IgnoringCode returns.
void SDKInterface::GetTDDistinctId(TextCallBack callback) {
    GetTDDistinctIdWithCode(SDKAdapter::IgnoringCode(callback));
}

void SDKInterface::GetTDDistinctIdWithCode(SdkCallBack callback) {
    if (callback)
        SDKAdapter::GetTDDistinctId(callback);
}

// Without a callback the id is not set at all, since the whole call is dropped.
void SDKInterface::SetTdDistinctId(Text distinctId, TextCallBack callback) {
    if (callback)
        SDKAdapter::SetTdDistinctId(distinctId, callback);
}

void SDKInterface::CalibrateTime(std::int64_t time) {
    SDKAdapter::CalibrateTime(time);
}

void SDKInterface::SetCommonProperties(Text commonProperties) {
    SDKAdapter::SetCommonProperties(commonProperties);
}

void SDKInterface::GetPresetProperties(TextCallBack callback) {
    if (callback)
        SDKAdapter::GetPresetProperties(callback);
}

void SDKInterface::GetAFUid(Maybe<std::string> info, SdkCallBack callback) {
    // Logged before the check, so this line also appears for a request that is then dropped.
    CLogger::Log("xoxo SDKInterface GetAFUid");
    if (info && callback)
        SDKAdapter::GetAFUid(*info, callback);
}

// The callback receives an optional, so it has to cope with there being no details.
void SDKInterface::GetInstallReferrer(PlinthCallBack<std::optional<ReferrerDetails>> callback) {
    if (callback)
        SDKAdapter::GetInstallReferrer(callback);
}

void SDKInterface::UploadUser(int pointValue, int combatValue, SdkCallBack callback) {
    // The type needs its namespace because, inside this class, the plain name means the method.
    // The request travels as JSON through ThirdExtend, and an empty callback is passed along.
    SDKAdapter::ThirdExtend(JsonTool::Object2Json(Game::UploadUser{"oppoInfo", pointValue, combatValue}),
                            callback);
}

// This login and the next three calls bypass SDKAdapter, and their arguments are handed on
// unchecked, empty callbacks included.
void SDKInterface::LoginByGuest(SdkCallBack callback) {
    CLogger::Log("xoxo LoginByGuest");
    KelvaneSDKInterface::LoginByGuest(callback);
}

void SDKInterface::LoginByPassword(Text userId, Text password, SdkCallBack callback) {
    // Only the user id goes into the log line, not the password.
    CLogger::Log("xoxo LoginByPassword " + userId);
    KelvaneSDKInterface::LoginByPassword(userId, password, callback);
}

// There is no callback, so the caller is not told here whether the code was sent.
void SDKInterface::SendVerificationCode(Text mobile) {
    KelvaneSDKInterface::SendVerificationCode(mobile);
}

void SDKInterface::CheckVerificationCode(Text mobile, Text code, SdkCallBack callback) {
    KelvaneSDKInterface::CheckVerificationCode(mobile, code, callback);
}

void SDKInterface::LoginByType(Text strType, SdkCallBack callback) {
    CLogger::Log("LoginByType with " + strType);
    // The adapter gets the translated type, while the log line above shows the one the caller
    // passed. The callback is not checked, unlike in LoginByToken.
    SDKAdapter::LoginByType(SDKInterfaceiOSHelper::getTransformationLoginType(strType), callback);
}

// An empty token ends here without a callback, so the caller has to treat that case as a failed
// login itself.
void SDKInterface::LoginByToken(Text tokenInfo, SdkCallBack callback) {
    if (!tokenInfo.empty() && callback)
        SDKAdapter::LoginByToken(tokenInfo, callback);
}

void SDKInterface::LoginBySns(Text snsInfo, SdkCallBack callback) {
    if (!snsInfo.empty() && callback)
        SDKAdapter::LoginBySns(snsInfo, callback);
}

void SDKInterface::LoginWithPhone(Maybe<PhoneLogin> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::LoginWithPhone(*info, callback);
}

void SDKInterface::LoginByPwd(Maybe<PwdLogin> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::LoginByPwd(*info, callback);
}

void SDKInterface::LoginOut(bool bClearLoginInfo) {
    SDKAdapter::LoginOut(bClearLoginInfo);
}

void SDKInterface::LoginOutBind(Text type) {
    SDKAdapter::LoginOutBind(type);
}

void SDKInterface::LoginOutThirdAuth(Text sdkName) {
    SDKAdapter::LoginOutThirdAuth(sdkName);
}

void SDKInterface::GetLoginData(SdkCallBack callback) {
    if (callback)
        SDKAdapter::GetLoginData(callback);
}

void SDKInterface::GetLoginLastType(SdkCallBack callback) {
    if (callback)
        SDKAdapter::GetLoginLastType(callback);
}

void SDKInterface::CheckIdentity(Text typeChannelName, SdkCallBack callback) {
    if (!typeChannelName.empty() && callback)
        SDKAdapter::CheckIdentity(typeChannelName, callback);
}

// Tests whether a name is present, not whether it is empty, which is what CheckIdentity tests.
void SDKInterface::GetSnsInfo(Maybe<std::string> typeChannelName, SdkCallBack callback) {
    if (typeChannelName && callback)
        SDKAdapter::GetSnsInfo(*typeChannelName, callback);
}

void SDKInterface::CheckPhoneReg(Text phoneId, SdkCallBack callback) {
    if (!phoneId.empty() && callback)
        SDKAdapter::CheckPhoneReg(phoneId, callback);
}

// Asks for the login code. The one for binding a phone goes through GetPhoneBindVerifyCode, which
// takes a record instead of a bare number.
void SDKInterface::GetPhoneVerify(Text phoneId, SdkCallBack callback) {
    if (!phoneId.empty() && callback)
        SDKAdapter::GetPhoneLoginVerify(phoneId, callback);
}

void SDKInterface::GetPhoneBindVerifyCode(Maybe<PhoneBindLogin> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::GetPhoneBindVerify(*info, callback);
}

void SDKInterface::BindPhone(Maybe<PhoneLogin> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::BindPhone(*info, callback);
}

void SDKInterface::BindAccount(Maybe<BindAccountInfo> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::BindAccount(*info, callback);
}

// Takes the same PhoneLogin record as LoginWithPhone and BindPhone; only the adapter call tells
// the three apart.
void SDKInterface::BindAndLoginWithPhone(Maybe<PhoneLogin> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::BindAndLoginWithPhone(*info, callback);
}

// An absent record sends nothing to the adapter, so it does not reset an earlier setting. The next
// two setters behave alike.
void SDKInterface::SetYidunUIPrivacyURLString(Maybe<YiDunPrivacyInfo> info) {
    if (info)
        SDKAdapter::SetYidunUIPrivacyURLString(*info);
}

void SDKInterface::SetYidunUIThirdPrivacyURLString(Maybe<YiDunThirdPrivacyInfo> info) {
    if (info)
        SDKAdapter::SetYidunUIThirdPrivacyURLString(*info);
}

void SDKInterface::SetYidunLoginUIConfig(Maybe<YiDunLoginUIConfig> config) {
    if (config)
        SDKAdapter::SetYidunLoginUIConfig(*config);
}

void SDKInterface::GetPayTypes(Maybe<ChargeInfo> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::GetPayTypes(*info, callback);
}

void SDKInterface::GetSkuDetailsList(SdkCallBack callback) {
    // There is no adapter method of its own for this: the action's name, sent as JSON through
    // ThirdExtend, selects the request.
    const ThirdExtendAction action{ThirdExtendAction::ACTION_GET_SKU_DETAILS_LIST};
    if (callback)
        SDKAdapter::ThirdExtend(JsonTool::Object2Json(action), callback);
}

// Without both arguments no payment is started, and the caller hears nothing of it.
void SDKInterface::Pay(Maybe<PayInfo> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::Pay(*info, callback);
}

void SDKInterface::CheckNotifyAuthorization(IntCallBack callback) {
    if (callback)
        SDKAdapter::CheckNotifyAuthorization(callback);
}

// As with ExitGame, the callback is required for the action itself: without one the settings are
// not opened.
void SDKInterface::JumpToSystemSetting(IntCallBack callback) {
    if (callback)
        SDKAdapter::JumpToSystemSetting(callback);
}

void SDKInterface::PushUserIdOnLoginSuccess() {
    SDKAdapter::PushUserIdOnLoginSuccess();
}

void SDKInterface::ReceiveRemoteNoteInfo() {
    SDKAdapter::ReceiveRemoteNoteInfo();
}

void SDKInterface::ReceiveLocalNoteInfo() {
    SDKAdapter::ReceiveLocalNoteInfo();
}

// The notice depends on the callback too. RegistLocalNoticeWithCode makes both checks, and
// registers nothing if either the record or the callback is missing.
void SDKInterface::RegistLocalNotice(Maybe<RegLocalNotice> info, TextCallBack callback) {
    RegistLocalNoticeWithCode(info, SDKAdapter::IgnoringCode(callback));
}

void SDKInterface::RegistLocalNoticeWithCode(Maybe<RegLocalNotice> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::RegistLocalNotice(*info, callback);
}

// An empty id removes nothing; it is not a shorthand for RemoveAllLocalNotification.
void SDKInterface::RemoveOneLocalNotification(Text notificationId) {
    if (!notificationId.empty())
        SDKAdapter::RemoveOneLocalNotification(notificationId);
}

void SDKInterface::RemoveAllLocalNotification() {
    SDKAdapter::RemoveAllLocalNotification();
}

void SDKInterface::SurveyUserInfo(Maybe<SurveyUser> info) {
    if (info)
        SDKAdapter::SurveyUserInfo(*info);
}

void SDKInterface::RefreshSurveyInfo() {
    SDKAdapter::RefreshSurveyInfo();
}

// Takes a different record from SurveyUpdate, and like it needs both arguments, while EasySurvey
// needs only the callback.
void SDKInterface::Survey(Maybe<SurveyInfo> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::Survey(*info, callback);
}

void SDKInterface::SurveyUpdate(Maybe<SurveyInfoUpdate> info, SdkCallBack callback) {
    if (info && callback)
        SDKAdapter::SurveyUpdate(*info, callback);
}

void SDKInterface::EasySurvey(SdkCallBack callback) {
    if (callback)
        SDKAdapter::EasySurvey(callback);
}

void SDKInterface::GetSurveyInfo(SdkCallBack callback) {
    if (callback)
        SDKAdapter::GetSurveyInfo(callback);
}

void SDKInterface::SetAIHelpUserInfo(Maybe<AIhelpUserInfo> info) {
    if (info)
        SDKAdapter::SetAIHelpUserInfo(*info);
}

// The text is handed on even when empty, here and in ShowAIHelp, so the adapter has to deal with
// that case.
void SDKInterface::ResetAIHelpUserInfo(Text content) {
    SDKAdapter::ResetAIHelpUserInfo(content);
}

void SDKInterface::ShowAIHelp(Text content) {
    SDKAdapter::ShowAIHelp(content);
}

} // namespace Game
