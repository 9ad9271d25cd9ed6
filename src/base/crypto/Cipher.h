#pragma once

#include "base/Error.h"

#include <string>
#include <string_view>

namespace Base {

/// A key of the wrong size, bytes that are not whole blocks, or padding that does not check out.
class CipherError : public Error {
public:
    using Error::Error;
};

/// The block ciphers that stored files and the servers call for. Neither proves that the bytes are unchanged.
enum class Cipher {
    Aes256Ecb, ///< Key of 32 bytes, blocks of 16.
    DesEcb,    ///< Key of 8 bytes, blocks of 8.
};

enum class CipherPadding {
    Pkcs7,
    None, ///< The caller brings whole blocks.
};

/// Both work on the whole of the bytes in one step, on any thread, and throw CipherError.
std::string Encrypt(Cipher cipher, std::string_view key, std::string_view bytes,
                    CipherPadding padding = CipherPadding::Pkcs7);
std::string Decrypt(Cipher cipher, std::string_view key, std::string_view bytes,
                    CipherPadding padding = CipherPadding::Pkcs7);

} // namespace Base
