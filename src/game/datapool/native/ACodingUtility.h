#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// Conversions between UTF-8 and code page 936. None of them throws.
class ACodingUtility {
public:
    /// The text as the code page can hold it, with "?" for other characters. Logs the result; nothing on
    /// failure.
    static std::optional<std::string> UTF8ToGB2312(std::string_view text);
    /// The text's bytes in the code page; nothing on failure.
    static std::optional<std::string> UTF8ToGB2312_Bytes(std::string_view text);
    /// Takes text, not bytes, through the code page and back; "" on failure.
    static std::string GB2312ToUTF8(std::string_view text);

    /// Reads ASCII; any other byte becomes "?".
    static std::string BytesToString(std::string_view bytes);
};

} // namespace Game
