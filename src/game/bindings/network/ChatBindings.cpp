/*
 * Registers the chat connection functions and the bad word filter for scripts under one module
 * name. Text to be checked or filtered arrives as an optional, passes through Required, and
 * reaches BadWordsUtil as a plain view. A nil text thus ends in an error instead of an answer.
 */
#include "engine/assets/TextAsset.h"
#include "game/bindings/Bindings.h"
#include "game/network/chat/ChatUtil.h"
#include "game/network/filter/BadWordsUtil.h"

namespace Game {
namespace {

using SkipList = BadWordsUtil::SkipList;
using Text = std::optional<std::string_view>;

/// Nil must not pass for a clean text.
std::string_view Required(Text text) {
    // An empty string still counts as a value and goes through; just a missing text is refused.
    if (!text)
        throw ArgumentError("text is null");
    // The view is handed on without copying the characters, so it is valid for as long as the
    // caller's text is.
    return *text;
}

void Bind(Module& module) {
    Class<ChatUtil>(module, "ChatUtil")
        .Constructor<>()
        .Function<&ChatUtil::SetLoginToken>("SetLoginToken")
        .Function<&ChatUtil::SetAddress>("SetAddress")
        .Function<&ChatUtil::SetAddressByDomain>("SetAddressByDomain")
        .Function<&ChatUtil::SetAddressDomainOrIP>("SetAddressDomainOrIP")
        .Function<&ChatUtil::SetPort>("SetPort")
        .Function<&ChatUtil::SetPingTime>("SetPingTime")
        .Function<&ChatUtil::SetConnectingRetryTime>("SetConnectingRetryTime")
        .Function<&ChatUtil::SetLoginRetryTime>("SetLoginRetryTime")
        .Function<&ChatUtil::IsStart>("IsStart")
        .Function<&ChatUtil::DebugLog>("DebugLog")
        .Function<&ChatUtil::ChatStart>("ChatStart")
        .Function<&ChatUtil::ChatStop>("ChatStop")
        .Function<&ChatUtil::ChatReboot>("ChatReboot")
        .Function<&ChatUtil::IsOnline>("IsOnline")
        .Function<&ChatUtil::GetIPByDomain>("GetIPByDomain")
        .Function<&ChatUtil::SetPingDisconnect>("SetPingDisconnect");

    // Three lambdas share the name Init and differ in their first parameter: a path, a text asset
    // or a list of words. Filter takes its mask as one char16_t, so the default is written u'*' to
    // match; a script that leaves the mask out gets asterisks.
    Class<BadWordsUtil>(module, "BadWordsUtil")
        .Constructor<>()
        .Function("Init", [](std::string path, SkipList skip) { BadWordsUtil::Init(path, skip); })
        .Function("Init", [](const TextAsset* asset, SkipList skip) { BadWordsUtil::Init(asset, skip); })
        .Function("Init",
                  [](std::vector<std::string> words, SkipList skip) { BadWordsUtil::Init(words, skip); })
        .Function("IsExistBadWords", [](Text text) { return BadWordsUtil::IsExistBadWords(Required(text)); })
        .Function(
            "Filter", [](Text text, char16_t mask) { return BadWordsUtil::Filter(Required(text), mask); },
            Defaults(u'*'))
        .Variable<&BadWordsUtil::Inited>("Inited");
}

const Bindings bindings("Chat", Bind);

} // namespace

} // namespace Game
