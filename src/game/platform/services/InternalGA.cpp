#include "game/platform/services/InternalGA.h"

#include "game/platform/SDKInterface.h"
#include "game/platform/records/AnalyticsTypes.h"
#include "game/platform/records/JsonTool.h"

namespace Game {
namespace {

template <JsonRecord Parameters>
void Track(std::string_view logEventKey, const Parameters& parameters) {
    try {
        SDKInterface::GATrack(
            GATrackInfo{GATrackType::TRACK, std::string(logEventKey), JsonTool::Object2Json(parameters)});
    } catch (const std::exception&) {
        // Not even logged: errors in the log are themselves tracked.
    }
}

} // namespace

void InternalGA::GATrack(std::string_view logEventKey, std::string message) {
    Track(logEventKey, SingleParam{std::move(message)});
}

void InternalGA::GATrack(std::string_view logEventKey, std::string message1, std::string message2) {
    Track(logEventKey, TwoParam{std::move(message1), std::move(message2)});
}

} // namespace Game
