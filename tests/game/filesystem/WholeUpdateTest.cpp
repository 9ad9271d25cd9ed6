/*
 * Packs small editions of content, runs the updater as a separate process against a server and
 * compares the resulting data folder with the server's files. One test uses an independent web
 * server and reads its log to see which files were fetched. The other kills the updater over and
 * over and checks that the next start reuses finished and partial downloads. In both, m_url has to
 * be set before Pack, which hands it to the packer, and the content has to be packed before
 * Update.
 */
#include "apps/pack/ContentPacker.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/download/HttpDownLoad.h"
#include "game/filesystem/manifest/VersionMap.h"
#include "support/HttpPeer.h"
#include "support/Paths.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <random>

namespace Game {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// A process ended by a signal is reported as 128 plus the signal's number, here 128 + 9 = 137.
constexpr int kKilled = 128 + SIGKILL;
constexpr char kLarge[] = "bundles/b_assets_large.plinth3d";

/// Packed content, and an update that runs as a process of its own.
class WholeUpdateTest : public testing::Test {
protected:
    /// Every file differs from one edition to the next.
    void WriteEdition(int edition) {
        // Doubled braces come out of Format as single ones, so edition 1 gives {"editions":
        // [{"id": 1}]}.
        const std::string tables = Format(R"({{"editions": [{{"id": {0}}}]}})", edition);
        for (const char* pool : {"elementdata", "elementdata_split", "LanguageDPC/language_FR"})
            m_source.Write(Format("tables/{0}.json", pool), tables);
        m_source.Write("scripts/Main.lua", Format("return {0}", edition));
        m_source.Write("Assets/Small/a.bin", Noise(100, edition));
        // Tied to the downloader's own threshold for resuming, so that an interrupted large bundle
        // can be continued and m_resumed can grow.
        m_source.Write("Assets/Large/a.bin", Noise(HttpDownLoad::RESUME_MIN_FILE_SIZE, edition));
    }

    void Pack(int buildNo) { Pack::PackContent({m_source.Path(), m_packed.Path(), m_url, buildNo}); }

    // An empty death lets the update run to its end; otherwise it is passed on as the point to die
    // at, either a file name or a number.
    Outcome Update(const std::string& death = "") {
        return RunProgram(
            {BuildPath("tests/dying_update"), m_packed / "package", m_data.Path(), m_url, death});
    }

    std::vector<std::string> Listed(const std::string& manifest) const {
        std::vector<std::string> names;
        for (const auto& [name, version] : ParseFileVerInfo(SplitLines(Served(manifest))))
            names.push_back(name);
        return names;
    }

    std::string Served(const std::string& name) const { return ReadFile(m_packed / ("server/" + name)); }

    // True only for a file that exists and matches the server's byte for byte, so a half-written
    // one counts as absent. The folder needs its final slash, as in "Temp/".
    bool Has(const std::string& name, const std::string& folder = "") const {
        const std::string path = m_data / (folder + name);
        return FileHelper::FileExists(path) && ReadFile(path) == Served(name);
    }

    void ExpectTheServersFiles() const {
        EXPECT_TRUE(Has("BuildNo.txt"));
        // Both manifests are walked, so a file named in just one of them is checked too.
        for (const char* manifest : {"FilesMD5_V2.txt", "FilesMD5.txt"}) {
            for (const std::string& name : Listed(manifest)) {
                EXPECT_TRUE(Has(name)) << name;
                EXPECT_EQ(FileHelper::CalcFileMd5(m_data / name, true),
                          FileHelper::CalcFileMd5(m_data / name));
            }
        }
    }

    TempFolder m_source;
    TempFolder m_packed;
    TempFolder m_data;
    std::string m_url;
};

/// busybox cannot let the system pick a port, so this accepts the connections and starts it for each.
constexpr char kBusyboxOnAnyPort[] = R"(
import socket, subprocess, sys
listener = socket.create_server(("127.0.0.1", 0), backlog=64)
print("listening on", listener.getsockname()[1], flush=True)
while True:
    with listener.accept()[0] as client:
        print(client.recv(1024, socket.MSG_PEEK).decode().partition("\r")[0], flush=True)
        subprocess.run(["busybox", "httpd", "-i", "-h", sys.argv[1]], stdin=client, stdout=client)
)";

TEST_F(WholeUpdateTest, AnIndependentServerIsAskedOnlyForWhatIsMissing) {
    // The script peeks at the request, which leaves it in the socket for busybox to read. It logs
    // the line before busybox answers.
    Process server({Python(), "-c", kBusyboxOnAnyPort, m_packed / "server"});
    m_url = "http://127.0.0.1:" + server.WaitForLine("listening on ") + "/";
    const auto fetchedByAnUpdate = [&] {
        // Output accumulates over the server's life, so only what follows this mark belongs to the
        // coming update.
        const std::size_t before = server.Output().size();
        const Outcome outcome = Update();
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        ExpectTheServersFiles();
        std::vector<std::string> names;
        for (const std::string& line : SplitLines(server.Output().substr(before))) {
            // Requests with a query are left out, which leaves the content files. "GET /bundles/x
            // HTTP/1.1" becomes "bundles/x".
            if (line.starts_with("GET /") && line.find('?') == line.npos)
                names.push_back(Split(line, ' ').at(1).substr(1));
        }
        return names;
    };

    WriteEdition(1);
    Pack(2);
    EXPECT_THAT(fetchedByAnUpdate(), testing::UnorderedElementsAreArray(Listed("FilesMD5_V2.txt")));
    EXPECT_THAT(fetchedByAnUpdate(), IsEmpty());
    m_source.Write("scripts/Main.lua", "return 'changed'");
    Pack(3);
    // The build number rose, but only the script changed, so its bundle alone may be fetched.
    EXPECT_THAT(fetchedByAnUpdate(), ElementsAre("bundles/b_lua.plinth3d"));
}

class KilledUpdateTest : public WholeUpdateTest {
protected:
    // Packs the edition as build edition + 1 and puts the new files on the peer. Files already in
    // the data folder stay, so the next start has to replace them.
    void Publish(int edition) {
        m_url = m_server.Url("/");
        WriteEdition(edition);
        Pack(edition + 1);
        for (const std::string& name : Listed("FilesMD5_V2.txt"))
            m_server.Serve("/" + name, Served(name));
        for (const std::string name : {"BuildNo.txt", "FilesMD5_V2.txt.zip"})
            m_server.Serve("/" + name, Served(name));
    }

    /// One start, which must waste nothing of what the last one left.
    int StartOnce(const std::string& death) {
        // Taken before the start: files already correct in the data folder or in Temp, none of
        // which may be requested again.
        std::vector<std::string> finished = Listed("FilesMD5_V2.txt");
        std::erase_if(finished, [&](const std::string& name) { return !Has(name) && !Has(name, "Temp/"); });
        const auto partial = FileHelper::FileLength(m_data / "Temp" / kLarge).value_or(0);
        // Without this, requests of earlier starts would count against this one.
        m_server.ForgetRequests();

        const Outcome outcome = Update(death);
        EXPECT_TRUE(outcome.status == 0 || outcome.status == kKilled) << outcome.output;
        for (const std::string& name : finished)
            EXPECT_EQ(m_server.Requests("/" + name).size(), 0u) << name;
        const auto requests = m_server.Requests(std::string("/") + kLarge);
        // A large bundle that is complete in Temp causes no request and is skipped here. Otherwise
        // the first request must begin at the partial length, for example "bytes=4096-" after 4096
        // bytes.
        if (partial > 0 && !requests.empty()) {
            EXPECT_EQ(requests.front().Header("Range"), Format("bytes={0}-", partial));
            ++m_resumed;
        }
        return outcome.status;
    }

    HttpPeer m_server;
    int m_resumed = 0;
};

TEST_F(KilledUpdateTest, ResumesAndEndsWithTheRightFilesEveryTime) {
    // The move and the extraction are too short to be left to chance.
    Publish(1);
    // Dies with the large bundle downloaded but still in Temp, while dpc.plinth3d is already in
    // place.
    ASSERT_EQ(StartOnce(kLarge), kKilled);
    EXPECT_TRUE(Has("dpc.plinth3d") && Has(kLarge, "Temp/"));
    // Dies between two extracted files, so the next start finds one present and the other missing.
    ASSERT_EQ(StartOnce("elementdata_split.dpc"), kKilled);
    EXPECT_TRUE(Has("elementdata.dpc") && !Has("elementdata_split.dpc"));
    ASSERT_EQ(StartOnce(""), 0);
    ExpectTheServersFiles();

    // Each start repeats some checks, so it must live a little longer than the last to get any further.
    Publish(2);
    std::mt19937 random(7);
    // With the fixed seed the sequence of numbers is the same in every run. The first start gets 1
    // to 12 and start 10 gets 11 to 22, so the limit creeps upward until an update finishes.
    for (int start = 0; StartOnce(std::to_string(1 + start + random() % 12)) == kKilled; ++start)
        ASSERT_LT(start, 200);
    ExpectTheServersFiles();
    // Makes sure the Range check in StartOnce was reached at least once, since it is skipped when
    // no partial file was left.
    EXPECT_GT(m_resumed, 0);
}

} // namespace
} // namespace Game
