/*
 * Checks the rules for file names, that a failed write does no harm, and that the Zip reader
 * notices damage. The tests work on real files in temporary folders and compare messages as well
 * as error types, since a message has to name the file.
 */
#include "base/io/Files.h"
#include "base/Error.h"
#include "base/io/Zip.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace Base;

TEST(PathUnderRoot, RefusesNamesThatLeaveTheRoot) {
    // A backslash counts as a separator too, and names that come down to the root itself are
    // refused.
    for (std::string_view name : {"../a", "/etc/a", "bundles/../../a", "..\\a", "", ".", "a/.."})
        EXPECT_FALSE(PathUnderRoot("/data", name)) << name;
    // a/.. cancels out, while the dots inside b..c are part of a plain name.
    EXPECT_EQ(PathUnderRoot("/data", "a/../b..c"), "/data/b..c");
}

TEST(WriteFile, AFailureLeavesTheOldContents) {
    const Testing::TempFolder folder;
    WriteFile(folder / "new/state", "old");
    // A folder in the way at this name makes the second write fail.
    std::filesystem::create_directory(folder / "new/state.writing");
    EXPECT_THROW(WriteFile(folder / "new/state", "new"), IoError);
    EXPECT_EQ(ReadFile(folder / "new/state"), "old");
}

// A NUL ended the name's C string, so "a\0b.png" wrote "a"; a folder's name made the folder and then failed.
TEST(WriteFile, RefusesANameThatNoFileCanHaveBeforeMakingAnything) {
    using namespace std::string_literals;
    const Testing::TempFolder folder;
    const std::string root = folder.Path().string();
    const std::pair<std::string, std::string> cases[] = {
        {"", R"(cannot write "": the name is empty)"},
        {root + "/dir/", "cannot write \"" + root + "/dir/\": the name ends in a separator"},
        {root + "/dir/.", "cannot write \"" + root + "/dir/.\": the name ends in ."},
        {root + "/dir/..", "cannot write \"" + root + "/dir/..\": the name ends in .."},
        {root + "/dir/a\0b.png"s, "cannot write \"" + root + "/dir/a\\0b.png\": the name holds a NUL"},
    };
    for (const auto& [name, message] : cases) {
        EXPECT_THAT([&] { WriteFile(name, "picture"); },
                    testing::ThrowsMessage<IoError>(testing::StartsWith(message)));
    }
    // Not even dir was made, so the name is checked before any folder is created.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    WriteFile(folder / "a", "a's");
    // The file a exists, so a name cut off at the NUL would read it without an error.
    EXPECT_THAT([&] { ReadFile(root + "/a\0b"s); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr("the name holds a NUL")));
}

TEST(Zip, ReadsAtAnOffsetAndNoticesDamage) {
    const Testing::TempFolder folder;
    const std::string text = "some text that is stored";
    const std::string zip = MakeZip({{"a/b.txt", text}, {"empty", ""}});
    // "prefix" is 6 bytes long, hence the offset.
    const ZipReader reader(folder.Write("good", "prefix" + zip), 6);
    EXPECT_THAT(reader.Names(), testing::ElementsAre("a/b.txt", "empty"));
    EXPECT_EQ(reader.Read("a/b.txt"), text);
    EXPECT_TRUE(ZipReader("none", MakeZip({})).Names().empty());

    // Cuts the archive at every length, from nothing to one byte short, and flips one bit in each
    // byte in turn. A cut must be refused. A flip may go unnoticed only if the text still reads
    // correctly.
    for (std::size_t i = 0; i < zip.size(); ++i) {
        EXPECT_THROW(ZipReader("cut", zip.substr(0, i)), IoError);
        std::string damaged = zip;
        damaged[i] ^= 0x10;
        try {
            EXPECT_EQ(ZipReader("damaged", damaged).Read("a/b.txt"), text) << i;
        } catch (const IoError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("damaged"));
        }
    }
}
