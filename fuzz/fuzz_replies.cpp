// The JSON that web services answer the game with: the account backend's records, the web login's replies to
// its login and authentication requests, and the address helper's country lookup. Each input is read as each
// of them. A record that the backend's reader refuses is told to the caller as an error.
#include "FuzzEngine.h"
#include "base/Error.h"
#include "base/Log.h"
#include "game/network/http/AccountRecords.h"
#include "game/network/http/IPHelper.h"
#include "game/platform/web/KelvaneSDKInterface.h"

using namespace Game;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Base::Log::Redirect([](Base::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(Fuzzing::Text(data, size));
    try {
        QueryLoginServerRetInfo::CreateFromJSON(text);
    } catch (const Base::Error&) {
    }
    try {
        RegisterSDKRetInfo::CreateFromJSON(text);
    } catch (const Base::Error&) {
    }
    for (const char* wanted : {"token", "jwttoken"})
        KelvaneSDKInterface::ReadLoginReply(wanted, text);
    KelvaneSDKInterface::ReadSurveyReply(text);
    IPHelper::KeepAnswer(text);
    return 0;
}
