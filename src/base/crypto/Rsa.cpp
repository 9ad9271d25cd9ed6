#include "base/crypto/Rsa.h"

#include "base/Error.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>

namespace Base {
namespace {

using Number = std::unique_ptr<BIGNUM, decltype(&BN_clear_free)>;

void Check(bool succeeded) {
    if (!succeeded)
        throw Error("the RSA operation failed");
}

Number Own(BIGNUM* number) {
    Check(number);
    return {number, BN_clear_free};
}

Number Read(std::string_view bytes, decltype(BN_bin2bn) convert) {
    return Own(convert(reinterpret_cast<const unsigned char*>(bytes.data()), std::ssize(bytes), nullptr));
}

std::string Write(const Number& number, int size, decltype(BN_bn2binpad) convert) {
    std::string bytes(size, '\0');
    Check(convert(number.get(), reinterpret_cast<unsigned char*>(bytes.data()), size) == size);
    return bytes;
}

/// Of a little-endian two's-complement number, in its own length.
std::string Negated(std::string bytes) {
    bool carry = true;
    for (char& byte : bytes) {
        byte = static_cast<char>(~byte + carry);
        carry = carry && byte == 0;
    }
    return bytes;
}

bool IsNegative(std::string_view bytes) {
    return !bytes.empty() && (bytes.back() & 0x80) != 0;
}

/// Drops the last bytes while they only repeat the sign.
std::string Shortest(std::string bytes) {
    while (bytes.size() > 1 && bytes.back() == ((bytes[bytes.size() - 2] & 0x80) != 0 ? '\xFF' : '\0'))
        bytes.pop_back();
    return bytes;
}

} // namespace

RsaKey GenerateRsaKey(int bits) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(bits), EVP_PKEY_free);
    Check(key != nullptr);
    const auto part = [&](const char* name, int size) {
        BIGNUM* found = nullptr;
        EVP_PKEY_get_bn_param(key.get(), name, &found);
        const Number number = Own(found);
        return Write(number, std::max(size, BN_num_bytes(found)), BN_bn2binpad);
    };
    const int whole = bits / 8;
    const int half = whole / 2;
    return {.modulus = part(OSSL_PKEY_PARAM_RSA_N, whole),
            .exponent = part(OSSL_PKEY_PARAM_RSA_E, 0),
            .d = part(OSSL_PKEY_PARAM_RSA_D, whole),
            .p = part(OSSL_PKEY_PARAM_RSA_FACTOR1, half),
            .q = part(OSSL_PKEY_PARAM_RSA_FACTOR2, half),
            .dp = part(OSSL_PKEY_PARAM_RSA_EXPONENT1, half),
            .dq = part(OSSL_PKEY_PARAM_RSA_EXPONENT2, half),
            .inverseQ = part(OSSL_PKEY_PARAM_RSA_COEFFICIENT1, half)};
}

std::string SignedPowerModulo(std::string_view value, std::string_view exponent, std::string_view modulus) {
    const Number base = Read(IsNegative(value) ? Negated(std::string(value)) : value, BN_lebin2bn);
    const Number power = Read(exponent, BN_bin2bn);
    const Number result = Own(BN_new());
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    Check(context &&
          BN_mod_exp(result.get(), base.get(), power.get(), Read(modulus, BN_bin2bn).get(), context.get()));

    const std::string magnitude = Write(result, BN_num_bytes(result.get()) + 1, BN_bn2lebinpad);
    return Shortest(IsNegative(value) && BN_is_odd(power.get()) ? Negated(magnitude) : magnitude);
}

} // namespace Base
