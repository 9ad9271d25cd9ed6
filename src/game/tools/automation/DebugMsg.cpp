/*
 * Scans a log line for the two markers and takes values out of it by splitting at commas and then
 * spaces. A hook reply is logged again in short form and returned to the caller; a cast reply is
 * passed to the bot on the "tellisMgr" object after the log's listeners are done.
 */
#include "game/tools/automation/DebugMsg.h"

#include "base/Log.h"
#include "base/text/Strings.h"
#include "engine/scene/SceneObject.h"
#include "game/tools/automation/CastAndHook.h"

#include <algorithm>

namespace Game::Tools {
namespace {

// The piece "tpId = 12" gives "12". Without isString the quotes stay, which lets a quoted castFlag
// pass the bot's check.
std::string ValueOf(const std::string& piece, bool isString) {
    const std::vector<std::string> words = Base::Split(piece, ' ');
    std::string value = words.empty() ? piece : words.back();
    if (isString)
        std::erase(value, '"');
    return value;
}

} // namespace

std::vector<std::string> DebugMsg::DealWithMsg(std::string_view line) {
    std::vector<std::string> logged;
    if (line.find(kHookMarker) != std::string_view::npos)
        logged.push_back(DealWithSCFishingHookMsg(line));
    if (line.find(kCastMarker) != std::string_view::npos)
        DealWithSCFishingCastMsg(line);
    return logged;
}

std::string DebugMsg::DealWithSCFishingHookMsg(std::string_view line) {
    std::string caught = GetValue(line, "tpId", false) + "_" + GetValue(line, "color", false);
    Base::Log::Info(caught);
    return caught;
}

void DebugMsg::DealWithSCFishingCastMsg(std::string_view line) {
    // Once the log's listeners have returned, still in this frame: what the hook logs, a failing snippet
    // among it, then reaches them and the driver.
    Base::Log::AfterListeners(
        [castFlag = GetValue(line, "castFlag", false), tpId = GetValue(line, "tpId", false)] {
            const auto manager = Engine::SceneObject::Find("tellisMgr");
            const auto bot = manager ? manager->GetComponent<CastAndHook>() : nullptr;
            if (!bot)
                return;
            // Must come before the call below, whose routine reads it.
            bot->tpId = tpId;
            bot->HookAndCastAgain(castFlag);
        });
}

std::string DebugMsg::GetValue(std::string_view line, std::string_view key, bool isString) {
    for (const std::string& piece : Base::Split(line, ',')) {
        // A substring match: the key "color" also finds a piece named "xcolor", and the earliest
        // piece wins.
        if (piece.find(key) != std::string::npos)
            return ValueOf(piece, isString);
    }
    return "";
}

std::vector<std::string> DebugMsg::GetValueList(std::string_view line, std::string_view key, bool isString) {
    std::vector<std::string> values;
    for (const std::string& piece : Base::Split(line, ',')) {
        if (piece.find(key) != std::string::npos)
            values.push_back(ValueOf(piece, isString));
    }
    return values;
}

} // namespace Game::Tools
