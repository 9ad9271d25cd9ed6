#include "base/http/Url.h"

#include "base/text/Strings.h"

#include <charconv>

namespace Base {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterDigitOr(char c, std::string_view others) {
    return IsLetter(c) || (c >= '0' && c <= '9') || others.find(c) != others.npos;
}

std::string EscapeAllBut(std::string_view kept, std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsLetterDigitOr(c, kept))
            escaped += c;
        else
            escaped.append("%").append(ToUpper(ToHex({&c, 1})));
    }
    return escaped;
}

bool IsScheme(std::string_view text) {
    return !text.empty() && IsLetter(text[0]) &&
           std::ranges::all_of(text, [](char c) { return IsLetterDigitOr(c, "+-."); });
}

} // namespace

std::string EscapeUrlComponent(std::string_view text) {
    return EscapeAllBut("-._~", text);
}

std::string EscapeUrlPath(std::string_view path) {
    return EscapeAllBut("-._~/", path);
}

std::string EscapeUrl(std::string_view url) {
    return EscapeAllBut("-._~/:?#[]@!$&'()*+,;=%", url);
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(&text[1], text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? char(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
    base = base.substr(0, base.find_last_not_of('/') + 1);
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    return std::string(base).append("/").append(path);
}

std::string_view UrlWithoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

std::string UrlScheme(std::string_view url) {
    const std::string_view scheme = url.substr(0, url.find(':'));
    return scheme.size() < url.size() && IsScheme(scheme) ? ToLower(scheme) : "";
}

std::optional<std::string> UrlOrigin(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == url.npos || !IsScheme(url.substr(0, schemeEnd)))
        return std::nullopt;
    std::string_view host = url.substr(schemeEnd + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    host.remove_prefix(host.rfind('@') + 1);
    if (host.empty() || host[0] == ':' || host.find_first_of(" \t\r\n") != host.npos)
        return std::nullopt;
    return std::string(url.substr(0, schemeEnd + 3)).append(host);
}

std::string FileUrl(const std::filesystem::path& path) {
    return "file://" + EscapeUrlPath(std::filesystem::absolute(path).string());
}

} // namespace Base
