#include "base/crypto/Base64.h"

#include "base/Error.h"

#include <openssl/evp.h>

#include <utility>

namespace Base {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

/// Runs one of OpenSSL's block coders, which need room for a terminating zero.
std::string Code(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input,
                 std::size_t outputSize) {
    if (!std::in_range<int>(input.size()) || !std::in_range<int>(outputSize))
        throw RangeError("too many bytes for Base64");
    std::string output(outputSize + 1, '\0');
    coder(reinterpret_cast<unsigned char*>(output.data()),
          reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    output.pop_back();
    return output;
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    return Code(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char character) { return kWhiteSpace.find(character) != kWhiteSpace.npos; });

    const std::string_view padding =
        std::string_view(digits).substr(std::min(digits.find_first_not_of(kAlphabet), digits.size()));
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        throw FormatError("the text is not valid Base64");

    std::string bytes = Code(EVP_DecodeBlock, digits, digits.size() / 4 * 3);
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace Base
