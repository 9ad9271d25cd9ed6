#pragma once

#include <string>

namespace Game {

/// Translates the game's words for an SDK that spells them differently (see GAiOSTrackType). The SDK of this
/// platform takes them as they are.
struct SDKInterfaceiOSHelper {
    static std::string getTransformationTrackType(std::string type) { return type; }
    static std::string getTransformationLoginType(std::string type) { return type; }
};

} // namespace Game
