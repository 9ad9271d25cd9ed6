/*
 * Classifies a graphics chip by cutting its renderer name into words and comparing them with known
 * spellings. DetectAndroidType does its own lowering and splitting, while the number readers work
 * on tokens that the caller has got from Split2Tokens.
 */
#include "game/app/CGpuDetect.h"

#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/core/Prelude.h"

namespace Game {

std::string CGpuDetect::DetectAndroidType(std::string_view gpuName) {
    const Tokens tokens = Split2Tokens(ToLower(gpuName));
    if (tokens.empty())
        return "tokenerror";
    const std::string& first = tokens[0];
    const std::string second = tokens.size() > 1 ? tokens[1] : "";
    // This family is matched anywhere within the first word; the ones below need a whole word.
    if (first.find("vivante") != std::string::npos)
        return "vivante";
    if (first == "adreno")
        return "adreno";
    if (first == "powervr" || first == "imagination" || first == "sgx")
        return "powervr";
    if (first == "arm" || first == "mali" || second == "mali")
        return "mali";
    if (first == "tegra" || (first == "nvidia" && second == "tegra"))
        return "tegra";
    return "unknow";
}

CGpuDetect::Tokens CGpuDetect::Split2Tokens(std::string_view gpuName) {
    using namespace std::string_view_literals;
    // The suffix makes the view keep its full length, so the NUL at the end is one of the
    // separators.
    constexpr auto kSeparators = " \t\r\n+-:\0"sv;

    Tokens tokens;
    // Trimming first means that a run of separators yields no empty token: "Mali-T760 MP8" gives
    // "Mali", "T760" and "MP8".
    while (!(gpuName = Trim(gpuName, kSeparators)).empty()) {
        tokens.emplace_back(gpuName.substr(0, gpuName.find_first_of(kSeparators)));
        gpuName.remove_prefix(tokens.back().size());
    }
    return tokens;
}

bool CGpuDetect::isTokensContains(const Tokens& tokens, std::string_view key) {
    return std::ranges::any_of(
        tokens, [&](const std::string& token) { return token.find(key) != std::string::npos; });
}

std::int32_t CGpuDetect::GetFromTokens_AnrenoNumber(const Tokens& tokens) {
    for (const std::string& token : tokens) {
        if (const auto number = TryParse<std::int32_t>(token))
            return *number;
    }
    return -1;
}

std::int32_t CGpuDetect::GetFromTokens_MailNumber(const Tokens& tokens) {
    for (std::string_view token : tokens) {
        if (token.size() < 3)
            continue;
        // Cuts off the core count, so "t760mp8" becomes "t760". Without an "mp" the position is
        // npos, and the whole token stays. The match is case-sensitive, so the tokens must be in
        // lower case.
        if (const std::size_t cores = token.rfind("mp"); cores != 0)
            token = token.substr(0, cores);
        const bool isT = token.starts_with('t');
        // An empty result compares as less than 1, so a token that is no number is passed over and
        // the search goes on.
        if (const auto number = TryParse<std::int32_t>(token.substr(isT ? 1 : 0)); number >= 1)
            return isT ? *number : -1;
    }
    return -1;
}

} // namespace Game
