#include "game/platform/web/RequestSigning.h"

#include "base/crypto/Base64.h"
#include "base/crypto/Cipher.h"
#include "base/crypto/Hash.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "game/core/ServiceSettings.h"

namespace Game::RequestSigning {
namespace {

constexpr std::size_t kDesBlock = 8;

std::string Unencoded(std::string_view value) {
    return std::string(value);
}

std::string FormEncoded(std::string_view value) {
    constexpr std::string_view kKept =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.!*()";
    std::string encoded;
    for (const char byte : value) {
        if (kKept.find(byte) != std::string_view::npos)
            encoded += byte;
        else if (byte == ' ')
            encoded += '+';
        else
            encoded += '%' + ToUpper(ToHex({&byte, 1}));
    }
    return encoded;
}

std::string Query(const Parameters& parameters, std::string (*encode)(std::string_view)) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters)
        pairs.push_back(key + '=' + encode(value));
    return Join(pairs, "&");
}

// The login service pads with the digit zero, and adds a whole block to a text that needs none.
std::string EncryptDesEcb(std::string text, std::string_view key) {
    text.append(kDesBlock - text.size() % kDesBlock, '0');
    return Encrypt(Cipher::DesEcb, key.substr(0, kDesBlock), text, CipherPadding::None);
}

} // namespace

std::string GetMd5(std::string_view source) {
    return ToUpper(Md5Hex(source));
}

std::string DesNicaiAndBase64(std::string_view source) {
    const std::string text = Format("{0}{1}{2}", ServiceSettings::Get("KelvaneSDKInterface.CodePrefix"),
                                    source, ServiceSettings::Get("KelvaneSDKInterface.CodeSuffix"));
    return ToBase64(EncryptDesEcb(text, ServiceSettings::Get("KelvaneSDKInterface.CodeKey")));
}

std::string GetUrlParamsCode(const Parameters& parameters) {
    return GetMd5(DesNicaiAndBase64(Query(parameters, Unencoded)));
}

std::string GetUrlParamsWithoutNicai(const Parameters& parameters) {
    return Query(parameters, FormEncoded);
}

std::string GetUrlParamsWithNicai(std::string_view nicaiKey, const Parameters& parameters) {
    return Format("{0}&{1}={2}", GetUrlParamsWithoutNicai(parameters), nicaiKey,
                  GetUrlParamsCode(parameters));
}

std::string GetUrlParams(const Parameters& parameters) {
    return GetUrlParamsWithNicai("code", parameters);
}

std::string GenerateSignature(const Parameters& parameters, std::string_view secretKey) {
    return Sha256Hex(Format("{0}:{1}", Query(parameters, Unencoded), secretKey));
}

} // namespace Game::RequestSigning
