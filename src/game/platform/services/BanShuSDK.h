#pragma once

#include "game/core/Singleton.h"

#include <string>

namespace Game {

/// The scripts' service for the real-name and play-time rules, and for the phone login that goes with them.
/// Results come as the game events of docs/platform.md.
class BanShuSDK final : public Singleton<BanShuSDK> {
public:
    using Text = const std::string&;

    /// Makes the rules follow this user. Throws FormatError for an id that is no 32-bit integer.
    void SurveyUserInfo(Text userId, Text jwtToken);

    /// From now on, turns the play-time states that the SDK sends into events.
    void RefreshSurveyCallBack();
    /// Asks the SDK to send that state.
    void RefreshSurveyInfo();

    /// Has a login code sent to the phone.
    void GetPhoneVerify(Text phoneId);
    void LoginWithPhone(Text phoneId, Text code);

    void Survey(Text CitizenId, Text PlayerName);
    void SetYiDunPrivacyInfo(Text privacyUrlStr, Text userItemUrlStr);
};

} // namespace Game
