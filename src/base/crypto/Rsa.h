#pragma once

#include <string>
#include <string_view>

namespace Base {

/// The numbers of a key pair, unsigned and big-endian. The exponent is as short as can be, the modulus and
/// `d` have the key's length, and the rest half of it.
struct RsaKey {
    std::string modulus;
    std::string exponent;
    std::string d;
    std::string p;
    std::string q;
    std::string dp;
    std::string dq;
    std::string inverseQ;
};

RsaKey GenerateRsaKey(int bits);

/// The remainder of value to the exponent by the modulus, with the sign of the power. The value and the
/// result, which is as short as can be, are little-endian two's complement; the others are unsigned and
/// big-endian. Throws for a modulus of 0.
std::string SignedPowerModulo(std::string_view value, std::string_view exponent, std::string_view modulus);

} // namespace Base
