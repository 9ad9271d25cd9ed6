/*
 * Checks the ciphers against outside references, the openssl program for AES and a known example
 * for DES, and Base64 against fixed pairs. Each cipher is run both ways, so an error that
 * encryption and decryption share still shows against the reference.
 */
#include "base/crypto/Cipher.h"

#include "base/crypto/Base64.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "support/Process.h"

namespace Base {
namespace {

constexpr std::string_view kAesKey = "0123456789abcdefghijklmnopqrstuv";

TEST(Cipher, AesAgreesWithTheOpensslProgram) {
    const Testing::TempFolder folder;
    // The sizes cover empty input, a part block, and exactly one block, which padding makes 32
    // bytes long.
    for (const std::size_t size : {0, 1, 16, 1000}) {
        std::string plain;
        for (std::size_t i = 0; i < size; ++i)
            plain += static_cast<char>(i * 37);
        const auto outcome =
            Testing::RunProgram({"openssl", "enc", "-aes-256-ecb", "-K", ToHex(kAesKey), "-in",
                                 folder.Write("plain", plain), "-out", folder / "secret"});
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        const std::string secret = ReadFile(folder / "secret");
        EXPECT_EQ(Encrypt(Cipher::Aes256Ecb, kAesKey, plain), secret) << size;
        EXPECT_EQ(Decrypt(Cipher::Aes256Ecb, kAesKey, secret), plain) << size;
    }
}

TEST(Cipher, DesGivesTheStandardsExample) {
    const std::string_view key = "\x01\x23\x45\x67\x89\xab\xcd\xef";
    // The text is 16 bytes, two whole DES blocks, so it needs no padding.
    const std::string secret = Encrypt(Cipher::DesEcb, key, "Now is the time ", CipherPadding::None);
    EXPECT_EQ(ToHex(secret), "3fc9d127f1e7d3600dece1ea00e3d247");
    EXPECT_EQ(Decrypt(Cipher::DesEcb, key, secret, CipherPadding::None), "Now is the time ");
}

TEST(Cipher, RefusesWrongKeysAndPartBlocks) {
    const std::string secret = Encrypt(Cipher::Aes256Ecb, kAesKey, "bait");
    // The key has a valid length, so it is the padding left by decryption that gives it away.
    EXPECT_THROW(Decrypt(Cipher::Aes256Ecb, std::string(32, 'x'), secret), CipherError);
    // "bait" is padded to one block of 16 bytes, and dropping one leaves 15.
    EXPECT_THROW(Decrypt(Cipher::Aes256Ecb, kAesKey, secret.substr(1)), CipherError);
    EXPECT_THROW(Encrypt(Cipher::Aes256Ecb, "short", "bait"), CipherError);
    EXPECT_THROW(Encrypt(Cipher::DesEcb, "12345678", "bait", CipherPadding::None), CipherError);
}

TEST(Base64, CodesEveryPaddingAndRefusesStrayText) {
    // The cases end in two, one and no padding signs. The last gives both + and /, and its length
    // is stated because a NUL would otherwise end the string.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {std::string("\xfb\xff\0", 3), "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    EXPECT_EQ(FromBase64("Zm9v\r\nYg==\n"), "foob");
    // In turn: padding left out, too much of it, text after it, a sign outside the alphabet, and a
    // second text after the end.
    for (const std::string_view text : {"Zg", "Z===", "Zg=a", "Zm9*", "Zg==Zg=="})
        EXPECT_THROW(FromBase64(text), FormatError) << text;
}

} // namespace
} // namespace Base
