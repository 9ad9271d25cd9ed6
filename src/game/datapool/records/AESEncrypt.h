#pragma once

#include "game/core/Prelude.h"

#include <string>
#include <string_view>

namespace Game {

/// AES-256 in ECB mode with PKCS7 padding, keyed by the setting "AESEncrypt.PUBLIC_KEY". Both operations
/// throw StateError without that setting, and CipherError for a key that is not 32 bytes or bytes that do not
/// decrypt.
class AESEncrypt {
public:
    static std::string Encrypt(std::string_view bytes);
    static std::string Decrypt(std::string_view bytes);
};

} // namespace Game
