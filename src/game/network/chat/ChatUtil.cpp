#include "game/network/chat/ChatUtil.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/network/NetworkManager.h"
#include "game/network/session/IPAddress.h"

namespace Game {

void ChatUtil::SetAddressByDomain(const std::string& domain) {
    SetAddress(GetIPByDomain(domain));
    Log::Info(Format("Get Chat Address:{0},From :{1}", CorvidChat::Address, domain));
}

void ChatUtil::SetAddressDomainOrIP(const std::string& domainOrIP) {
    if (const auto address = IPAddress::TryParse(domainOrIP))
        SetAddress(address->text);
    else
        SetAddressByDomain(domainOrIP);
}

std::string ChatUtil::GetIPByDomain(const std::string& domain) {
    return NetworkManager::GetIPByDomain(domain);
}

} // namespace Game
