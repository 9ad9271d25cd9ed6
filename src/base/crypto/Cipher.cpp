#include "base/crypto/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <utility>

namespace Base {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

struct KeyedCipher {
    const EVP_CIPHER* algorithm;
    std::string key;
};

KeyedCipher Choose(Cipher cipher, std::string_view key) {
    const std::size_t keySize = cipher == Cipher::Aes256Ecb ? 32 : 8;
    if (key.size() != keySize)
        throw CipherError("the key has " + std::to_string(key.size()) + " bytes, not " +
                          std::to_string(keySize));
    if (cipher == Cipher::Aes256Ecb)
        return {EVP_aes_256_ecb(), std::string(key)};
    // OpenSSL has single DES switched off; triple DES with one key three times gives the same bytes.
    return {EVP_des_ede3_ecb(), std::string(key).append(key).append(key)};
}

void Require(bool succeeded, const char* failure) {
    if (succeeded)
        return;
    // The thread's error queue is shared with the HTTP client's TLS.
    ERR_clear_error();
    throw CipherError(failure);
}

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string Run(Direction direction, const KeyedCipher& cipher, std::string_view input,
                CipherPadding padding) {
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    Require(std::in_range<int>(output.size()), "too many bytes for one step of the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), cipher.algorithm, nullptr, Unsigned(cipher.key),
                                         nullptr, static_cast<int>(direction)),
            "the cipher is not available");
    EVP_CIPHER_CTX_set_padding(context.get(), padding == CipherPadding::Pkcs7);

    auto* const target = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    Require(EVP_CipherUpdate(context.get(), target, &body, Unsigned(input), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(context.get(), target + body, &tail),
            direction == Direction::Encrypt ? "the bytes are not whole blocks"
                                            : "the bytes are damaged or were encrypted with another key");
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Encrypt(Cipher cipher, std::string_view key, std::string_view bytes, CipherPadding padding) {
    return Run(Direction::Encrypt, Choose(cipher, key), bytes, padding);
}

std::string Decrypt(Cipher cipher, std::string_view key, std::string_view bytes, CipherPadding padding) {
    return Run(Direction::Decrypt, Choose(cipher, key), bytes, padding);
}

} // namespace Base
