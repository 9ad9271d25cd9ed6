#include "game/script/CmdUtil.h"

#include "base/crypto/Base64.h"
#include "base/crypto/Rsa.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "game/core/ServiceSettings.h"

#include <pugixml.hpp>

namespace Game {
namespace {

constexpr int kKeyBits = 1024;
constexpr std::size_t kPlainBlock = 117;
constexpr std::size_t kCipherBlock = kKeyBits / 8;

std::string NumberOfKey(const std::string& keyXml, const char* name) {
    pugi::xml_document document;
    document.load_string(keyXml.c_str());
    const std::string number = document.child("RSAKeyValue").child_value(name);
    if (number.empty())
        throw FormatError(Format("the RSA key has no {0}", name));
    return number;
}

std::string RaiseBlocks(std::string_view bytes, std::size_t blockSize, std::string_view exponent,
                        std::string_view modulus) {
    std::string result;
    for (std::size_t offset = 0; offset < bytes.size(); offset += blockSize)
        result +=
            SignedPowerModulo(bytes.substr(offset, blockSize), FromBase64(exponent), FromBase64(modulus));
    return result;
}

std::string Element(std::string_view name, std::string_view number) {
    return Format("<{0}>{1}</{0}>", name, ToBase64(number));
}

} // namespace

std::string CmdUtil::Encrypt(std::string_view bytes) {
    return RaiseBlocks(bytes, kPlainBlock, privateKeyD, publicModulus());
}

std::string CmdUtil::Decrypt(std::string_view bytes) {
    NumberOfKey(privateKey, "Modulus");
    return RaiseBlocks(bytes, kCipherBlock, publicExponent(), publicModulus());
}

std::string CmdUtil::CorvidhexToBytes(std::string_view text) {
    return FromBase64(text);
}

void CmdUtil::SaveToFile(const std::filesystem::path& name, std::string_view text) {
    WriteFile(name, std::string(text) + '\n');
}

void CmdUtil::CreateRSAKeyXML() {
    const RsaKey key = GenerateRsaKey(kKeyBits);
    const std::string open = Element("Modulus", key.modulus) + Element("Exponent", key.exponent);
    const std::string secret = Element("P", key.p) + Element("Q", key.q) + Element("DP", key.dp) +
                               Element("DQ", key.dq) + Element("InverseQ", key.inverseQ) +
                               Element("D", key.d);
    using std::filesystem::perms;
    SaveToFile("publickey.xml", Format("<RSAKeyValue>{0}</RSAKeyValue>", open));
    WriteFile("privatekey.xml", Format("<RSAKeyValue>{0}{1}</RSAKeyValue>\n", open, secret),
              perms::owner_read | perms::owner_write);
}

std::string CmdUtil::publicKey() {
    return ServiceSettings::Get("CmdUtil.publicKey");
}

std::string CmdUtil::publicModulus() {
    return NumberOfKey(publicKey(), "Modulus");
}

std::string CmdUtil::publicExponent() {
    return NumberOfKey(publicKey(), "Exponent");
}

} // namespace Game
