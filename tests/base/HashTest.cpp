#include "base/crypto/Hash.h"

#include "base/Error.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Base;

TEST(Hash, GivesThePublishedDigestsOfBytesAndFiles) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const Testing::TempFolder folder;
    const auto file = folder.Write("million", std::string(1'000'000, 'a'));
    EXPECT_EQ(Md5HexOfFile(file), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_THROW(Md5HexOfFile(folder / "missing"), IoError);
    EXPECT_THROW(Md5HexOfFile(folder.Path()), IoError);
}
