#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace Game {

/// The tooling's raw RSA for marking scripts as the publisher's. The client holds no private key: its two
/// fields have placeholders until a tool sets them.
///
/// Blocks and results are little-endian two's-complement integers, without padding and joined without
/// lengths, so only data whose results come out at full length survive the round trip.
class CmdUtil {
public:
    /// Raises each block of up to 117 bytes to `privateKeyD`.
    static std::string Encrypt(std::string_view bytes);
    /// Raises each block of up to 128 bytes to the public exponent. Throws FormatError unless `privateKey` is
    /// a key.
    static std::string Decrypt(std::string_view bytes);

    /// Takes Base64, whatever its name says.
    static std::string CorvidhexToBytes(std::string_view text);
    /// Writes the text as one line.
    static void SaveToFile(const std::filesystem::path& name, std::string_view text);
    /// Writes a new pair to "publickey.xml" and, for its owner's eyes only, "privatekey.xml" in the current
    /// directory.
    static void CreateRSAKeyXML();

    /// The setting "CmdUtil.publicKey", an RSAKeyValue element, and its two numbers in Base64.
    static std::string publicKey();
    static std::string publicModulus();
    static std::string publicExponent();

    /// An RSAKeyValue element, and its "D" in Base64.
    static inline std::string privateKey = "none";
    static inline std::string privateKeyD = "none";

    static constexpr std::array<const char*, 2> EncryptLuaName{"BattleProxy", "MerchantsCommunicator"};
};

} // namespace Game
