#pragma once

#include "game/platform/records/RequestRecords.h"

#include <optional>
#include <string>

namespace Game {

/// The customer-support service. Main thread only; does nothing until the SDK has been started.
class AIHelpUtil {
public:
    using Text = const std::string&;

    static void SetAIHelpUserInfo(Text userId, Text userName, Text serverId, Text userTags,
                                  Text customDataJson);
    static void SetAIHelpUserInfoV2(const std::optional<AIhelpUserInfo>& info);
    static void ResetAIHelpUserInfo(Text content);

    /// Opens the support view at an entry such as "E001".
    static void ShowAIHelp(Text content);

    /// Sets the language of the whole platform SDK.
    static void UpdateLanguage(Text lang);
};

} // namespace Game
