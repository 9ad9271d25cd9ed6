#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

/// Reads a graphics chip's family and model from its renderer name, for the scripts' choice of quality. They
/// rely on the spellings here.
class CGpuDetect {
public:
    using Tokens = std::vector<std::string>;

    /// "vivante", "adreno", "powervr", "mali", "tegra" or "unknow"; "tokenerror" for a name without words.
    static std::string DetectAndroidType(std::string_view gpuName);

    /// The words between white space, "+", "-", ":" and NUL, with their case kept.
    static Tokens Split2Tokens(std::string_view gpuName);
    /// Whether a token holds the key anywhere.
    static bool isTokensContains(const Tokens& tokens, std::string_view key);

    /// The first token that is an integer, or -1.
    static std::int32_t GetFromTokens_AnrenoNumber(const Tokens& tokens);
    /// 760 for "t760" and "t760mp8". -1 when there is none such, or a plain model number comes first.
    static std::int32_t GetFromTokens_MailNumber(const Tokens& tokens);
};

} // namespace Game
