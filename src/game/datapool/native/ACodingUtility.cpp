/*
 * Converts text between UTF-8 and code page 936 by way of AOTEncoding936. The two conversions that
 * return text share one round trip, which starts with UTF8ToGB2312_Bytes and passes its empty
 * result on.
 */
#include "game/datapool/native/ACodingUtility.h"

#include "base/Log.h"
#include "base/text/Unicode.h"
#include "game/core/log/CLogger.h"
#include "game/datapool/native/AOTEncoding936.h"

#include <algorithm>

namespace Game {
namespace {

std::optional<std::string> ThereAndBack(std::string_view text) {
    const auto bytes = ACodingUtility::UTF8ToGB2312_Bytes(text);
    if (!bytes)
        return std::nullopt;
    return ToUtf8(AOTEncoding936::GetEncoding().Decode(*bytes));
}

} // namespace

std::optional<std::string> ACodingUtility::UTF8ToGB2312(std::string_view text) {
    const auto result = ThereAndBack(text);
    if (result)
        CLogger::Log(*result);
    return result;
}

std::optional<std::string> ACodingUtility::UTF8ToGB2312_Bytes(std::string_view text) {
    std::optional<std::string> bytes;
    // If the conversion throws, the assignment never happens and `bytes` stays empty, which
    // callers read as failure.
    Guarded([&] { bytes = AOTEncoding936::GetEncoding().Encode(ToUtf16(text)); });
    return bytes;
}

std::string ACodingUtility::GB2312ToUTF8(std::string_view text) {
    return ThereAndBack(text).value_or("");
}

std::string ACodingUtility::BytesToString(std::string_view bytes) {
    std::string text(bytes);
    // The byte is taken as unsigned because a signed char holding 0xE4 would be negative and never
    // exceed 127.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte > 127; }, '?');
    return text;
}

} // namespace Game
