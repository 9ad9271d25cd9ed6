#pragma once

#include "runtime/coreengine/CoreEngine.h"

namespace Game {

/// Sets the data-pool runtime up. It must run before the first pool opens, and may run again.
class ANativeRuntime {
public:
    using Delegate_wcstombs_converter = WideToCodePage;
    using Delegate_mbstowcs_converter = CodePageToWide;

    static constexpr char IMPORT_NAME[] = "CoreEngine";

    static void Init();
    static void setupAssetFILEWrapper();
    static void InitEncodingConvertor();

    /// With a null output these give the number of units needed, otherwise the number written; no zero is
    /// added. They give -1, and write nothing, when the room is too small or the code page unknown.
    static std::int32_t WcsToMbsConverter(std::int32_t codePage, const char16_t* in, std::int32_t inLen,
                                          char* out, std::int32_t outSize);
    static std::int32_t MbsToWcsConverter(std::int32_t codePage, const char* in, std::int32_t inLen,
                                          char16_t* out, std::int32_t outSize);
};

} // namespace Game
