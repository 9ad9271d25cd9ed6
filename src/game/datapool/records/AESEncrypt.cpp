/*
 * Encrypts and decrypts bytes with the base library's cipher, using the same key both ways.
 */
#include "game/datapool/records/AESEncrypt.h"

#include "base/crypto/Cipher.h"
#include "game/core/ServiceSettings.h"

namespace Game {
namespace {

// Fetched for each operation, so a missing setting shows at first use, not at startup.
std::string Key() {
    return ServiceSettings::Get("AESEncrypt.PUBLIC_KEY");
}

} // namespace

std::string AESEncrypt::Encrypt(std::string_view bytes) {
    return Base::Encrypt(Cipher::Aes256Ecb, Key(), bytes);
}

std::string AESEncrypt::Decrypt(std::string_view bytes) {
    return Base::Decrypt(Cipher::Aes256Ecb, Key(), bytes);
}

} // namespace Game
