#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::Tools {

/// Reads the game's log for the fishing bots: a cast reply logged by the scripts' network layer has the
/// cast-and-hook bot hook and cast again. The pieces of such a line are "name = value", separated by commas.
/// Main thread only.
class DebugMsg {
public:
    static constexpr std::string_view kHookMarker = "<==== [Lua] Receive Net Msg \"SCFishingHookMsg\" ====>";
    static constexpr std::string_view kCastMarker = "<==== [Lua] Receive Net Msg \"SCFishingCastMsg\" ====>";

    /// Returns the lines that it logged, which a log listener does not hear by itself.
    static std::vector<std::string> DealWithMsg(std::string_view line);
    /// Logs the fish's type id and colour joined by "_", and returns that line.
    static std::string DealWithSCFishingHookMsg(std::string_view line);
    /// Has the bot hook and cast again just after the log's listeners have returned, when called from one.
    static void DealWithSCFishingCastMsg(std::string_view line);

    /// The last word of the first piece that contains the key, without double quotes when isString; "" when
    /// no piece does.
    static std::string GetValue(std::string_view line, std::string_view key, bool isString);
    static std::vector<std::string> GetValueList(std::string_view line, std::string_view key, bool isString);
};

} // namespace Game::Tools
