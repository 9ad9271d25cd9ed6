#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// Percent-encodes every byte but letters, digits and "-._~": for a query value or one name of a path.
std::string EscapeUrlComponent(std::string_view text);

/// The same, but slashes stay: for a relative file name that is to follow a base address.
std::string EscapeUrlPath(std::string_view path);

/// Percent-encodes only the bytes that no address may hold, such as blanks and non-ASCII text, so that it
/// leaves a well-formed address as it is. The HTTP client does this to every address.
std::string EscapeUrl(std::string_view url);

/// Decodes percent escapes; malformed ones stay as they are.
std::string UnescapeUrl(std::string_view text);

/// The two with exactly one slash between them. Nothing is escaped.
std::string JoinUrl(std::string_view base, std::string_view path);

/// The address up to its "?" or "#": the form for logs, since a query or a fragment can carry account data.
std::string_view UrlWithoutQuery(std::string_view url);

/// The scheme in lower case, such as "https"; empty for a relative address.
std::string UrlScheme(std::string_view url);

/// Scheme, host and port, such as "https://host:8443", without a final slash. Nothing when the text is no
/// absolute address with a host.
std::optional<std::string> UrlOrigin(std::string_view url);

/// The escaped "file:///" address of a local path.
std::string FileUrl(const std::filesystem::path& path);

} // namespace Base
