#pragma once

#include <map>
#include <string>
#include <string_view>

/// How requests to the publisher's web services are written and signed. The services recompute every byte of
/// it. The request code needs the settings of docs/platform.md, and throws without them.
namespace Game::RequestSigning {

/// Sorted by character code, which is the order in which they are sent and signed.
using Parameters = std::map<std::string, std::string>;

/// In upper-case digits.
std::string GetMd5(std::string_view source);

/// The text between the configured prefix and suffix, enciphered and written in Base64.
std::string DesNicaiAndBase64(std::string_view source);

/// The login service's request code, which covers the unencoded values.
std::string GetUrlParamsCode(const Parameters& parameters);

/// The encoded query alone, with the request code under the given key, and with it under "code".
std::string GetUrlParamsWithoutNicai(const Parameters& parameters);
std::string GetUrlParamsWithNicai(std::string_view nicaiKey, const Parameters& parameters);
std::string GetUrlParams(const Parameters& parameters);

/// The play-time service's signature, in lower-case digits.
std::string GenerateSignature(const Parameters& parameters, std::string_view secretKey);

} // namespace Game::RequestSigning
