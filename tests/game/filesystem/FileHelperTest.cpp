#include "game/filesystem/FileHelper.h"

#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/RemoteBackups.h"
#include "support/HttpPeer.h"
#include "support/engine/EngineTest.h"

namespace Game {
namespace {

using namespace Testing;
using testing::ElementsAre;
using FileHelperTest = EngineTest;

TEST_F(FileHelperTest, CutsLinesAccordingToTheSource) {
    // The byte order mark is dropped for each source. A plain path also loses the "\r" and the
    // empty last line; the other two are cut at "\n" alone and keep both.
    const std::string text = "\xEF\xBB\xBFone\r\ntwo\r\n";
    const std::string file = m_package.Write("Config/lines.txt", text);
    EXPECT_THAT(FileHelper::ReadAllLines(file).lines, ElementsAre("one", "two"));
    for (const std::string& path : {"file://" + file, std::string("RES::Config/lines")})
        EXPECT_THAT(FileHelper::ReadAllLines(path).lines, ElementsAre("one\r", "two\r", "")) << path;
    EXPECT_EQ(FileHelper::ReadAllText("RES::absent").error, "Resource not found: RES::absent");
    // The length 4 is given because the text ends in a zero byte, which would otherwise cut it
    // short. FF FE marks little-endian UTF-16, in which E9 00 is "é".
    EXPECT_EQ(FileHelper::ReadAllText(m_data.Write("wide.txt", {"\xFF\xFE\xE9\0", 4})).text, "é");
}

TEST_F(FileHelperTest, TriesEachAddressThreeTimes) {
    HttpPeer primary;
    HttpPeer backup;
    backup.Serve("/a", "text");
    // Two refusals use up two of the three tries, so the backup answers on its last one.
    backup.Next("/a", {HttpPeer::Status(503), HttpPeer::Status(503)});
    RemoteBackups::Set({primary.Url(), backup.Url()});

    // `false` keeps the backups out of it: the primary, which serves nothing, gets three requests
    // and the backup none.
    EXPECT_NE(FileHelper::ReadAllText(primary.Url("/a"), false).error, "");
    EXPECT_EQ(backup.Requests().size(), 0u);
    EXPECT_EQ(FileHelper::ReadAllText(primary.Url("/a")).text, "text");
    // Three tries from the first call and three from the second, which went on to the backup only
    // after them.
    EXPECT_EQ(primary.Requests().size(), 6u);
}

// A slow link keeps a try going for as long as bytes keep coming; only a silence as long as the limit ends
// it.
TEST_F(FileHelperTest, AWebReadWaitsOutASlowBodyButNotOneThatStops) {
    using namespace std::chrono_literals;
    constexpr auto kLimit = 1s;
    FileHelper::SetWebSilenceSeconds(std::chrono::duration<double>(kLimit).count());
    // The limit outlives the test, so it is put back even if an assertion leaves early.
    const ScopeExit restore([] { FileHelper::SetWebSilenceSeconds(30); });
    HttpPeer peer;
    // Sent over twice the limit.
    const std::string body(40 * 1000, 'w');
    peer.Serve("/manifest", body);

    peer.Next("/manifest", {HttpPeer::Trickle(1000, 50ms)});
    EXPECT_TRUE(FileHelper::ReadAllText(peer.Url("/manifest"), false).text == body);
    // A single request shows that the slow body was read in one go and not cut off and retried.
    EXPECT_EQ(peer.Requests().size(), 1u);

    peer.ForgetRequests();
    // Both twists act on one reply: pieces of 1,000 bytes every 50 ms, then silence after 8,000,
    // which is eight pieces.
    const auto stopsAfterEightPieces = [](const HttpPeer::Request& request, HttpPeer::Reply& reply) {
        HttpPeer::Trickle(1000, 50ms)(request, reply);
        HttpPeer::StallAfter(8 * 1000)(request, reply);
    };
    peer.Next("/manifest", {stopsAfterEightPieces});
    EXPECT_TRUE(FileHelper::ReadAllText(peer.Url("/manifest"), false).text == body);
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Eight pieces have seven gaps, so the last byte comes after 350 ms. The retry must then
    // arrive between 1.35 and 4.35 seconds after the first request.
    const auto lastByte = 7 * 50ms;
    EXPECT_GE(requests[1].arrived - requests[0].arrived, lastByte + kLimit);
    EXPECT_LT(requests[1].arrived - requests[0].arrived, lastByte + kLimit + 3s);
}

TEST_F(FileHelperTest, CopiesBytesAndDropsTheStaleDigest) {
    // The bytes begin like UTF-16 text, so a copy that went through a text conversion would change
    // them.
    const std::string bytes = "\xFF\xFE" + Noise(99);
    const std::string source = m_package.Write("blob.bin", bytes);
    const std::string target = m_data / "new/folder/blob.bin";
    for (const std::string& path : {source, "file://" + source, std::string("RES::blob")}) {
        EXPECT_EQ(FileHelper::Copy(path, target), "");
        EXPECT_EQ(FileHelper::CalcFileMd5(target, true), FileHelper::CalcFileMd5(source)) << path;
        // The planted digest is what the cached lookup returns, until the next pass copies again
        // and must get the real one.
        FileHelper::RawWriteFileMd5Cache(target, "stale");
        EXPECT_EQ(FileHelper::CalcFileMd5(target, true), "stale");
    }
    EXPECT_EQ(FileHelper::Copy(source, "http://a/b"), "FileHelper->Copy dstPath is url : http://a/b");
    // A failed copy leaves the target as it was, which the comparison below confirms.
    EXPECT_NE(FileHelper::Copy("RES::absent", target), "");
    EXPECT_EQ(ReadFile(target), bytes);

    std::filesystem::remove(target);
    // With the file gone the cached digest no longer counts, and asking for it removes the `.mdc`
    // file too.
    EXPECT_EQ(FileHelper::CalcFileMd5(target, true), "");
    EXPECT_FALSE(FileHelper::FileExists(target + ".mdc"));
}

TEST_F(FileHelperTest, AFileNamesTheFileSystem) {
    // The selecting file is looked up relative to the current folder.
    current_path(m_data.Path());
    m_data.Write(CFileSystem::DI_FILE, "Framework.FileSys.EmptyFileSystem\n");
    EXPECT_TRUE(CFileSystem::AssetExists(CFileSystem::DI_FILE));
    // The selected file system gives any name back as its own path; the line break after the class
    // name does no harm.
    EXPECT_EQ(CFileSystem::TryGetAssetFileInfo("any")->realPath, "any");
}

TEST_F(FileHelperTest, AnUnknownFileSystemIsReportedOnceAndGivesTheDefault) {
    current_path(m_data.Path());
    m_data.Write(CFileSystem::DI_FILE, "Framework.FileSys.Unknown");
    EXPECT_FALSE(CFileSystem::AssetExists(CFileSystem::DI_FILE));
    EXPECT_NO_THROW(CFileSystem::GetVersioned());
    // Two calls went through the file system, yet the unknown name is logged once.
    EXPECT_EQ(m_log.Errors().size(), 1u);
}

} // namespace
} // namespace Game
