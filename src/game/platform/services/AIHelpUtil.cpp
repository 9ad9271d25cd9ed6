#include "game/platform/services/AIHelpUtil.h"

#include "game/core/log/CLogger.h"
#include "game/platform/SDKInterface.h"

namespace Game {

void AIHelpUtil::SetAIHelpUserInfo(Text userId, Text userName, Text serverId, Text userTags,
                                   Text customDataJson) {
    SDKInterface::SetAIHelpUserInfo(AIhelpUserInfo{userId, userName, serverId, userTags, customDataJson});
}

void AIHelpUtil::SetAIHelpUserInfoV2(const std::optional<AIhelpUserInfo>& info) {
    SDKInterface::SetAIHelpUserInfo(info);
}

void AIHelpUtil::ResetAIHelpUserInfo(Text content) {
    SDKInterface::ResetAIHelpUserInfo(content);
}

void AIHelpUtil::ShowAIHelp(Text content) {
    SDKInterface::ShowAIHelp(content);
}

void AIHelpUtil::UpdateLanguage(Text lang) {
    CLogger::Log("[AIHelpUtil]UpdateLanguage: " + lang);
    SDKInterface::UpdateLanguage(lang);
}

} // namespace Game
