/*
 * Drives a list of fishing steps by building Lua snippets and executing them. Start copies the
 * steps and ExecuteNext loads one into the fields and casts. Each cast reply then enters through
 * HookAndCastAgain, whose routine hooks, waits for the end of the frame and either casts again,
 * loads the next step or destroys the bot. The snippets are made by pasting text, so the ids and
 * the cast flag are checked before they are stored.
 */
#include "game/tools/automation/CastAndHook.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/scene/types/RegisterType.h"
#include "game/script/Calls.h"
#include "game/tools/automation/TellisGlobalVariables.h"

#include <algorithm>

namespace Game::Tools {
namespace {

const RegisterType<CastAndHook, Behaviour> registered("CastAndHook");

// The line break and indentation put between the statements of a snippet.
constexpr char kJoin[] = "\r\n        ";

// Accepts an optional minus and 1 to 19 digits, so "-" alone, "+5" and " 5" fail.
// 9999999999999999999 passes although it exceeds 64 signed bits; the text is pasted, not
// converted.
bool IsIntegerLiteral(std::string_view text) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && text.size() <= 19 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// A step's id, as the scripts read it: an integer, given as a number or as its text.
std::optional<std::string> IdOf(const Value& step, std::string_view name) {
    const Value* value = step.Find(name);
    if (!value || value->IsNull())
        return std::nullopt;
    // The number 12 and the text "12" both become 12; other kinds go through their text and fail
    // the check below unless that is an integer.
    const std::string text = value->IsInteger() ? std::to_string(value->AsLong()) : value->ToString();
    if (!IsIntegerLiteral(text))
        throw FormatError(Format("the step's {0} is no integer: {1}", name, text));
    return text;
}

bool FlagOf(const Value& step, std::string_view name) {
    const Value& value = step.Member(name);
    if (!value.IsBool())
        throw CastError(Format("the step's {0} is not true or false", name));
    return value.AsBool();
}

// A missing or null list gives nullopt, which Contains treats as holding nothing.
std::optional<std::vector<std::string>> TextsOf(const Value& step, std::string_view name) {
    const Value* value = step.Find(name);
    if (!value || value->IsNull())
        return std::nullopt;
    if (!value->IsList())
        throw CastError(Format("the step's {0} is not an array", name));
    std::vector<std::string> texts;
    for (const Value& item : value->AsList())
        texts.push_back(item.ToString());
    return texts;
}

bool Contains(const std::optional<std::vector<std::string>>& list, const std::string& id) {
    return list && std::ranges::find(*list, id) != list->end();
}

} // namespace

void CastAndHook::Describe(TypeBuilder<CastAndHook>& type) {
    type.Field<&CastAndHook::arrayIndex>("arrayIndex").Field<&CastAndHook::tpId>("tpId");
}

bool CastAndHook::IsSafeCastFlag(std::string_view flag) {
    if (IsIntegerLiteral(flag))
        return true;
    // The length check keeps a lone quote from passing as both the opening and the closing one.
    if (flag.size() < 2 || flag.front() != '"' || flag.back() != '"')
        return false;
    // An inner quote, backslash or line break could end the Lua string early or change how it is
    // read, and the rest would run as code.
    return std::ranges::none_of(flag.substr(1, flag.size() - 2),
                                [](char c) { return c == '"' || c == '\\' || c == '\n' || c == '\r'; });
}

void CastAndHook::Start(const Value& steps) {
    if (!steps.IsList())
        throw CastError("the fishing steps are not an array");
    // A copy, so the run does not depend on the caller's value staying alive.
    executeArray = steps.AsList();
    arrayIndex = 0;
    ExecuteNext();
}

void CastAndHook::ExecuteNext() {
    const Value& step = At(executeArray, arrayIndex);
    if (!step.IsRecord())
        throw CastError("a fishing step is a JSON object");
    const std::optional<std::string> spotId = IdOf(step, "spotId"), rodId = IdOf(step, "rodId"),
                                     sceneId = IdOf(step, "sceneId");
    const std::int32_t times = step.Member("times").AsInt();
    const bool isActivitySpot = FlagOf(step, "isActivitySpot");
    const bool isLimitedSpot = FlagOf(step, "isLimitedSpot");
    // Set ahead of the other arguments because the energy cost snippet sent just below pastes it
    // as newPlot.
    castArg[4] = isLimitedSpot ? "1" : "0";
    // A step without this id sends no such message; the stored energyCostId then keeps its earlier
    // value unused.
    if (const auto costId = IdOf(step, "energyCostId")) {
        energyCostId = *costId;
        SaveLimitedSpotEnergyCostIdEnergyCostId();
    }
    targetIdList = TextsOf(step, "targetIdList");
    ignoreIdList = TextsOf(step, "ignoreIdList");
    castArg[0] = spotId;
    castArg[1] = rodId;
    castArg[2] = sceneId;
    castArg[3] = isActivitySpot ? "1" : "0";
    fishTimesTotal = times;
    fishTimesCur = 0;
    Cast();
}

void CastAndHook::Cast() {
    Util::ExecuteLuaSnippets(GetLuaCodeCast());
}

void CastAndHook::Hook(std::int32_t result) {
    Util::ExecuteLuaSnippets(GetLuaCodeHook(castFlag, result));
}

void CastAndHook::SaveLimitedSpotEnergyCostIdEnergyCostId() {
    Util::ExecuteLuaSnippets(GetLuaCodeSaveLimitedSpotEnergyCostId());
}

// Pastes castArg by position: for spot 7, rod 3 and scene 5 on a plain spot, rodTpId is 3,
// sceneArg1 is 5 and the map holds [102] = 7, [103] = 0 and [104] = 0.
std::string CastAndHook::GetLuaCodeCast() const {
    const auto arg = [this](int index) { return castArg[index].value_or(""); };
    const std::string lines[] = {
        "local cmd = NetworkMgr:NewMsg(\"CSFishingCastMsg\")",
        "local equipMap =NetworkMgr:NewMsg(\"SCFishEquip\")",
        "equipMap.rodTpId = " + arg(1),
        "equipMap.baitTpId = 0",
        "cmd.equip = equipMap",
        "cmd.castGType = 0",
        "cmd.sceneArg1 = " + arg(2),
        "local otherArgMap = {[101] = 0, [102] = " + arg(0) + ", [103] = " + arg(3) + ", [104] = " + arg(4) +
            "}",
        "cmd.otherArgMap = otherArgMap",
        "cmd.sceneType = " + std::to_string(TellisGlobalVariables::sceneType),
        "NetworkMgr:Send(cmd)",
    };
    std::string code = lines[0];
    for (std::size_t index = 1; index < std::size(lines); ++index)
        code += kJoin + lines[index];
    return code;
}

// The flag is pasted as it stands, with its quotes if it has them, so it must have passed
// IsSafeCastFlag; HookAndCastAgain sees to that.
std::string CastAndHook::GetLuaCodeHook(const std::string& flag, std::int32_t result) const {
    return "local cmd = NetworkMgr:NewMsg(\"CSFishingHookMsg\")" + std::string(kJoin) +
           "cmd.result = " + std::to_string(result) + kJoin + "cmd.hook_result = 4" + kJoin +
           "cmd.castFlag = " + flag + kJoin + "NetworkMgr:Send(cmd)";
}

std::string CastAndHook::GetLuaCodeSaveLimitedSpotEnergyCostId() const {
    return "local cmd = NetworkMgr:NewMsg(\"CSFishingSaveLimitedSpotEnergyCostIdMsg\")" + std::string(kJoin) +
           "cmd.chooseEnergyCostId = " + energyCostId + kJoin + "cmd.newPlot =  " + castArg[4].value_or("") +
           kJoin + "NetworkMgr:Send(cmd)";
}

// The caller sets tpId first, since the routine compares it with the step's lists.
void CastAndHook::HookAndCastAgain(const std::string& flag) {
    if (!IsSafeCastFlag(flag)) {
        Log::Error("The cast reply's castFlag is neither an integer nor a plain quoted text; no hook: " +
                   flag);
        return;
    }
    castFlag = flag;
    StartRoutine(HookAndCastAgainCoroutine());
}

Routine CastAndHook::HookAndCastAgainCoroutine() {
    // A catch on the ignore list is hooked with result 2, another with 1.
    Hook(Contains(ignoreIdList, tpId) ? 2 : 1);
    co_await EndOfFrame();
    // Counts finished casts. With times 3, ExecuteNext makes the first cast and this routine two
    // more, at counts 1 and 2; at 3 the step is over. A catch on the target list ends it sooner,
    // and times 0 still means one cast.
    ++fishTimesCur;
    if (fishTimesCur < fishTimesTotal && !Contains(targetIdList, tpId)) {
        Cast();
        co_return;
    }
    ++arrayIndex;
    if (arrayIndex >= static_cast<std::int32_t>(executeArray.size())) {
        // Not at once from inside its own routine; the frame's destruction comes right after this step.
        Destroy(Handle<Object>(this));
        co_return;
    }
    // A later step that cannot be loaded ends the run; the bot then waits for a new "Fish".
    Guarded([this] { ExecuteNext(); });
}

} // namespace Game::Tools
