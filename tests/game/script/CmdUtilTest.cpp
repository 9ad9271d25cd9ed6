/*
 * Checks the RSA arithmetic behind signed blocks, first on small numbers, then with a key pair
 * that the test makes itself. The second test depends on its order: the key files feed a setting
 * and two static members, and the round trip comes last.
 */
#include "game/script/CmdUtil.h"

#include "base/crypto/Rsa.h"
#include "base/io/Files.h"
#include "game/core/ServiceSettings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace std::string_literals;

TEST(CmdUtil, RaisesSignedBlocks) {
    const std::string modulus = "\x03\xE8"; // 1000
    // Results are two's complement with the low byte first, while the modulus has its high byte
    // first: (-6)^3 = -216 is 0xFF28 and comes out as 28 FF.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"\x06", "\x03", "\xD8\x00"s}, // 216
        {"\xFA", "\x03", "\x28\xFF"},  // -216
        {"\xFE", "\x07", "\x80"},      // -128
        {"\xFA", "\x02", "\x24"},      // 36
        {"\x0A", "\x03", "\x00"s},
    };
    for (const auto& [value, exponent, result] : cases)
        EXPECT_EQ(SignedPowerModulo(value, exponent, modulus), result);
}

TEST(CmdUtil, MakesAKeyPairThatOnlyItsOwnerCanUse) {
    const Testing::TempFolder folder;
    const auto started = std::filesystem::current_path();
    current_path(folder.Path());
    CmdUtil::CreateRSAKeyXML();
    current_path(started);
    using std::filesystem::perms;
    EXPECT_EQ(status(folder / "privatekey.xml").permissions(), perms::owner_read | perms::owner_write);

    ServiceSettings::Set("CmdUtil.publicKey", ReadFile(folder / "publickey.xml"));
    EXPECT_EQ(CmdUtil::publicExponent(), "AQAB");
    EXPECT_THROW(CmdUtil::Decrypt("x"), FormatError);

    const std::string key = CmdUtil::privateKey = ReadFile(folder / "privatekey.xml");
    // 172 is the Base64 length of 128 bytes: 43 groups of 4 characters.
    CmdUtil::privateKeyD = key.substr(key.find("<D>") + 3, 172);
    // A result whose top bit is set gets a sign byte, and then does not fit its block.
    std::string script = "return 0";
    while (CmdUtil::Encrypt(script).size() > 128)
        script += '1';
    EXPECT_EQ(CmdUtil::Decrypt(CmdUtil::Encrypt(script)), script);
}

} // namespace
} // namespace Game
