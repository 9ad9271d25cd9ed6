/*
 * Stands in for the Java side by looking up answers in ServiceSettings under the function's name.
 * Each call is logged first. CallInt, CallBool and CallString then answer at once on the caller's
 * thread, while CallWithResult answers its proxy from m_thread. Call returns nothing, but for the
 * functions in kMessages it has m_thread post a message to the listener's object. The clipboard is
 * the one state kept between calls.
 */
#include "game/platform/desktop/DesktopBridge.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ServiceSettings.h"
#include "game/core/log/CLogger.h"
#include "game/platform/Masked.h"
#include "game/platform/bridge/AndroidCallBack.h"
#include "game/platform/bridge/SDKAdapter.h"

namespace Game {
namespace {

/// The functions whose argument is known to hold nothing private.
constexpr std::string_view kOpenArguments[] = {"GATrack",    "InitThirdSDK",   "LoginByType",
                                               "LoginOut",   "GetPayTypes",    "Pay",
                                               "ShowAIHelp", "UpdateLanguage", "ExitGame"};

/// The one-way functions that the SDK answers with a message.
constexpr std::pair<std::string_view, const char*> kMessages[] = {
    {"RefreshSurveyInfo", "RefreshSurvey_CB"},
    {"ReceiveRemoteNoteInfo", "ReceiveRemoteNoteInfo_CB"},
    {"ReceiveLocalNoteInfo", "ReceiveLocalNoteInfo_CB"},
};

// "Pay" gives "DesktopBridge.Pay"; Answer also looks for "DesktopBridge.Pay.error".
std::string SettingOf(const std::string& function) {
    return "DesktopBridge." + function;
}

/// Analytics events come several a second and interest only someone tracing them.
constexpr std::string_view kAnalytics[] = {"GATrack"};

// Analytics leave first, at debug level and with their argument unmasked. For the rest, a function
// that kOpenArguments does not list has its argument masked, so a new function is masked until
// someone adds it.
void LogCall(const std::string& function, const std::string& argument) {
    if (std::ranges::count(kAnalytics, function) > 0)
        return Log::Debug(Format("[DesktopBridge] {0} {1}", function, argument));
    // A single space counts as no argument, like an empty text.
    if (argument.empty() || argument == " ")
        return CLogger::Log("[DesktopBridge] " + function);
    const bool open = std::ranges::count(kOpenArguments, function) > 0;
    CLogger::Log(Format("[DesktopBridge] {0} {1}", function, open ? argument : Masked(argument)));
}

// Runs on m_thread, where no caller could catch an error, so a failed lookup is turned into
// onError.
void Answer(const std::string& function, const AndroidCallBack& proxy) {
    try {
        // The error setting wins when both are present, so a failure can be tried out without
        // removing the normal answer.
        if (const auto error = ServiceSettings::Find(SettingOf(function) + ".error"))
            proxy.onError(*error);
        else
            proxy.onSuccess(ServiceSettings::Get(SettingOf(function)));
    } catch (const Error& error) {
        proxy.onError(error.what());
    }
}

// Without a setting no message is sent, and nothing reports that.
void AnswerByMessage(const std::string& function, const char* message) {
    if (auto text = ServiceSettings::Find(SettingOf(function)))
        SceneObject::PostMessage(SDKAdapter::c_callBackObjectName, message, *text);
}

} // namespace

void DesktopBridge::Call(const std::string& function, const std::string& argument) {
    LogCall(function, argument);
    if (function == "CopyToClipboard")
        m_clipboard = argument;
    for (const auto& asking : kMessages) {
        // The task outlives this call, so it holds its own copy of the name. The message is a
        // pointer to a literal, which lasts as long as the program.
        if (asking.first == function)
            m_thread.Post(
                [function, message = asking.second](std::stop_token) { AnswerByMessage(function, message); });
    }
}

void DesktopBridge::CallWithResult(const std::string& function, const std::string& argument,
                                   std::shared_ptr<AndroidCallBack> proxy) {
    LogCall(function, argument);
    // The text is copied when it is asked for. A later CopyToClipboard does not change this
    // answer, and m_thread never touches m_clipboard.
    if (function == "CopyFromClipboard")
        m_thread.Post([proxy, text = m_clipboard](std::stop_token) { proxy->onSuccess(text); });
    else
        m_thread.Post([proxy, function](std::stop_token) { Answer(function, *proxy); });
}

// CallString does the logging; a LogCall here would log the call twice.
int DesktopBridge::CallInt(const std::string& function, const std::string& argument) {
    return Parse<int>(CallString(function, argument));
}

// A missing setting means false here instead of a failure, and so does any text but "true", such
// as "1" or "True".
bool DesktopBridge::CallBool(const std::string& function, const std::string& argument) {
    LogCall(function, argument);
    return ServiceSettings::GetOr(SettingOf(function), "false") == "true";
}

std::string DesktopBridge::CallString(const std::string& function, const std::string& argument) {
    LogCall(function, argument);
    return ServiceSettings::Get(SettingOf(function));
}

} // namespace Game
