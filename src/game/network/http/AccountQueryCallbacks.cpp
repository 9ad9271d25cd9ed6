/*
 * Reports the outcome of an account query as a game event under the callback's key. The base class
 * reads the answer's text and sends the event, and the subclasses parse it into their records and
 * log some fields.
 */
#include "game/network/http/AccountQueryCallbacks.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/core/events/GameEventManager.h"
#include "game/network/http/AccountRecords.h"
#include "game/network/http/HttpManager.h"

namespace Game {

// Parsing comes before sending. If the text is no JSON object, ReadRecord throws, no success event
// goes out, and HttpManager's ResponseCallback calls OnError instead.
void AccountQueryCallback::OnEndGetResponse(HttpStream& response) {
    GameEventManager::Instance()->SendEvent(m_eventKey, {true, ReadRecord(HttpManager::ReadText(response))});
}

void AccountQueryCallback::OnError(const Value&, const std::exception& error) {
    Log::Info(error.what());
    GameEventManager::Instance()->SendEvent(m_eventKey, {false, nullptr, error.what()});
}

Value QueryLoginServerCallback::ReadRecord(std::string_view text) {
    const auto info = QueryLoginServerRetInfo::CreateFromJSON(text);
    // An empty answer gives no record, and the success event then carries null.
    if (info) {
        Log::Info(Format("==QueryLoginServerRetInfo IP      is :{0}", info->ip.value_or("")));
        Log::Info(Format("==QueryLoginServerRetInfo Port    is :{0}", info->port.value_or("")));
    }
    return info;
}

Value AutoRegisterSDKCallback::ReadRecord(std::string_view text) {
    const auto info = RegisterSDKRetInfo::CreateFromJSON(text);
    if (info) {
        Log::Info(Format("==RegisterSDKRetInfo account is :{0}", info->accountId.value_or("")));
        Log::Info(Format("==RegisterSDKRetInfo Name    is :{0}", info->accountName.value_or("")));
    }
    return info;
}

} // namespace Game
