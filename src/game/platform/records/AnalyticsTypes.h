#pragma once

namespace Game {

/// The types of analytics events, as the SDK spells them.
struct GATrackType {
    static constexpr char TRACK[] = "TRACK";
    static constexpr char GAME[] = "GAME";
    static constexpr char COIN[] = "COIN";
    static constexpr char LOGIN[] = "LOGIN";
    static constexpr char PAY[] = "PAY";
    static constexpr char PUSH[] = "PUSH";
    static constexpr char PROFILE[] = "PROFILE";
    static constexpr char PREFORMANCE[] = "PREFORMANCE";
    static constexpr char ADBOX[] = "ADBOX";
    static constexpr char SDK[] = "SDK";
    static constexpr char ABTEST[] = "ABTEST";
};

/// The same types in the SDK of the other phone platform. This one never sends them.
struct GAiOSTrackType {
    static constexpr char TRACK[] = "GA_TRACK";
    static constexpr char GAME[] = "GA_GAME";
    static constexpr char COIN[] = "GA_COIN";
    static constexpr char LOGIN[] = "GA_LOGIN";
    static constexpr char PAY[] = "GA_PAY";
    static constexpr char PUSH[] = "GA_PUSH";
    static constexpr char PROFILE[] = "GA_PROFILE";
    static constexpr char PREFORMANCE[] = "GA_PREFORMANCE";
    static constexpr char ADBOX[] = "GA_ADBOX";
    static constexpr char SDK[] = "GA_SDK";
    static constexpr char ABTEST[] = "GA_ABTest";
};

/// The kinds of change to the analytics profile.
struct GAProfileType {
    static constexpr char PROFILE_SET[] = "PROFILE_SET";
    static constexpr char PROFILE_SET_ONCE[] = "PROFILE_SET_ONCE";
    static constexpr char PROFILE_INCREMENT[] = "PROFILE_INCREMENT";
    static constexpr char PROFILE_DELETE[] = "PROFILE_DELETE";
    static constexpr char PROFILE_UNSET[] = "PROFILE_UNSET";
};

} // namespace Game
