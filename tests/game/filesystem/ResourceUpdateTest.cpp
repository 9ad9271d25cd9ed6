/*
 * Runs the whole resource update against an HTTP peer: a release is published on the server or put
 * into the package, the engine is stepped until the update ends, and an empty error text means
 * success. Tests then compare what was requested, what lies in the data folder and what
 * CFileSystem and AssetManager find. The data folder persists between updates within a test, so a
 * second run works on what the first one left. Faults are planted in between, in files, manifests
 * or the disk limit.
 */
#include "base/crypto/Hash.h"
#include "base/io/Files.h"
#include "base/io/Zip.h"
#include "base/text/Strings.h"
#include "engine/assets/TextAsset.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/DamagedFiles.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/FileSystem.h"
#include "game/filesystem/assets/AssetManager.h"
#include "support/HttpPeer.h"
#include "support/engine/EngineTest.h"
#include "support/game/Updates.h"

#include <sys/resource.h>

#include <csignal>

namespace Game {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// A bundle is a zip archive that begins BUNDLE_OFFSET bytes into the file; zeros fill the space
// before it.
std::string BundleOf(const std::vector<ZipEntry>& assets) {
    return std::string(FileSystem::BUNDLE_OFFSET, '\0') + MakeZip(assets);
}

// Unlike a bundle, the tables archive starts at the first byte. Its entry ends up in the data
// folder as `elementdata.dpc`, without the folders and the `.bytes` ending.
std::string TablesOf(const std::string& main) {
    return MakeZip({{"assets/__dpcbundle/elementdata.dpc.bytes", main}});
}

class ResourceUpdateThreaded : public EngineTest {
protected:
    ResourceUpdateThreaded() { UseServer(m_server.Url("/")); }

    // A later release overwrites the names it shares with an earlier one but takes nothing off the
    // server.
    void Publish(int buildNo, const Files& files) {
        for (const auto& [name, bytes] : Release(buildNo, files))
            m_server.Serve("/" + name, bytes);
    }

    void Package(int buildNo, const Files& files) {
        // The package keeps its build number under Config, while a server has it at the root.
        for (const auto& [name, bytes] : Release(buildNo, files))
            m_package.Write(name == "BuildNo.txt" ? "Config/BuildNo.txt" : name, bytes);
    }

    std::string Update() {
        // Cleared first, so that Fetched covers the latest update only.
        m_server.ForgetRequests();
        return RunUpdate([this] { Step(); });
    }

    /// The resources that the last update asked for.
    std::vector<std::string> Fetched() const {
        std::vector<std::string> names;
        for (const HttpPeer::Request& request : m_server.Requests()) {
            // Requests with a query are left out. The build number is asked for in every update
            // and yet never listed, which is why an update with nothing to do gives an empty list.
            // A repeat that carries a query would be missing here too.
            if (request.query.empty())
                names.push_back(request.path.substr(1));
        }
        return names;
    }

    /// Changes a file's bytes as a failing disk does, behind its time.
    void Corrupt(const std::string& name, const std::string& bytes) {
        // Taken before the write and put back after it, so that the cached digest still seems to
        // belong to the file.
        const auto written = last_write_time(m_data / name);
        m_data.Write(name, bytes);
        last_write_time(m_data / name, written);
    }

    std::string Local(const std::string& name) const {
        // The marker tells a missing file from an empty one and can be compared like any content.
        return FileHelper::FileExists(m_data / name) ? ReadFile(m_data / name) : "(absent)";
    }

    HttpPeer m_server;
};

TEST_F(ResourceUpdateThreaded, InstallsUnpacksAndIndexes) {
    Publish(2, {{"dpc.plinth3d", TablesOf("tables")},
                {"bundles/a.plinth3d", BundleOf({{"Assets/A.txt", "a"}})},
                {"bundles/b.plinth3d", BundleOf({})},
                {"bundles/InBundleAssetsMap.txt",
                 "Assets/A.txt|bundles/a.plinth3d\nmain|bundles/b_lua.plinth3d\none|two|three\n"},
                {"bundles/BundleDependency.txt",
                 "bundles/a.plinth3d|bundles/b.plinth3d|gone|bundles/b.plinth3d"}});
    ASSERT_EQ(Update(), "");

    EXPECT_EQ(FileSystem::currentBuildNo, 2);
    EXPECT_EQ(Local("BuildNo.txt"), "2");
    EXPECT_EQ(Local("elementdata.dpc"), "tables");
    // The unpacked table gets a line of its own in the local manifest, with its own digest and its
    // size of 6 bytes.
    EXPECT_THAT(Local("FilesMD5.txt"), HasSubstr("elementdata.dpc|" + ToUpper(Md5Hex("tables")) + "|6|\n"));
    EXPECT_FALSE(exists(m_data / "Temp"));
    EXPECT_EQ(CFileSystem::GetBundleDependencies("bundles/a.plinth3d").size(), 2u);
    // The map places "main" in a bundle that the release does not contain, so the asset is not
    // indexed.
    EXPECT_FALSE(CFileSystem::AssetExists("main"));
    EXPECT_EQ(AssetManager::Instance()->LoadAsset<TextAsset>("Assets/A.txt")->asset<TextAsset>()->Text(),
              "a");
    // A map line with three fields is logged and skipped; the update as a whole still succeeds.
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("Invalide line : one|two|three")));
}

TEST_F(ResourceUpdateThreaded, FetchesOnlyWhatChanged) {
    // The space and the "#" in this name have to be escaped in the address, or the request would
    // not reach the file.
    Files files = {{"dpc.plinth3d", TablesOf("one")}, {"deep/er/a b#.bin", "a"}, {"b.bin", "b"}};
    Publish(2, files);
    ASSERT_EQ(Update(), "");
    ASSERT_EQ(Update(), "");
    // The second update of the same release finds every file in place.
    EXPECT_THAT(Fetched(), IsEmpty());

    files["dpc.plinth3d"] = TablesOf("two");
    Publish(3, files);
    ASSERT_EQ(Update(), "");
    EXPECT_THAT(Fetched(), ElementsAre("dpc.plinth3d"));
    EXPECT_EQ(Local("elementdata.dpc"), "two");

    // The build number stays 3, so the new file is found only if manifests are compared even at
    // equal numbers.
    files["c.bin"] = "within the same build";
    Publish(3, files);
    ASSERT_EQ(Update(), "");
    EXPECT_THAT(Fetched(), ElementsAre("c.bin"));
    EXPECT_TRUE(CFileSystem::AssetExists("c.bin"));
}

TEST_F(ResourceUpdateThreaded, IndexesWhatItFetchesFromAServerThatWentBackABuild) {
    Publish(5, {{"a.bin", "five"}});
    ASSERT_EQ(Update(), "");
    Publish(4, {{"a.bin", "four"}, {"bundles/old.plinth3d", "old"}});
    ASSERT_EQ(Update(), "");
    EXPECT_EQ(Local("a.bin"), "four");
    // The index must describe the fetched "four", although it comes from a lower build than the
    // one installed.
    EXPECT_EQ(CFileSystem::TryGetAssetFileInfo("a.bin")->md5, ToUpper(Md5Hex("four")));
    EXPECT_TRUE(CFileSystem::BundleExists("bundles/old.plinth3d"));
    // The higher local number 5 stays, even though the files now come from build 4.
    EXPECT_EQ(FileSystem::currentBuildNo, 5);
}

TEST_F(ResourceUpdateThreaded, ThePackageServesWhatItCanAndWinsAtEqualNumbers) {
    // An old copy in the data folder would hide the package's bundle, so the update has to remove
    // it.
    m_data.Write("bundles/a.plinth3d", "stale");
    Package(2,
            {{"bundles/a.plinth3d", "packaged"}, {"bundles/b_lua.plinth3d", "scripts"}, {"a.txt", "text"}});
    Publish(2, {{"bundles/a.plinth3d", "remote"}, {"a.txt", "text"}, {"b.txt", "new"}});
    ASSERT_EQ(Update(), "");
    // At build 2 on both sides the package wins: its bundle is kept although the server's has
    // other bytes. Only "b.txt", which it lacks, is requested.
    EXPECT_THAT(Fetched(), ElementsAre("b.txt"));
    EXPECT_EQ(CFileSystem::TryGetBundleFileInfo("bundles/a.plinth3d")->realPath,
              m_package / "bundles/a.plinth3d");
    EXPECT_EQ(Local("bundles/a.plinth3d"), "(absent)");
    // The script bundle and the text file are copied out of the package into the data folder,
    // while the ordinary bundle is read where it is.
    EXPECT_EQ(Local("bundles/b_lua.plinth3d"), "scripts");
    EXPECT_EQ(Local("a.txt"), "text");

    // With the server one build ahead, its differing bundle is fetched and takes the place of the
    // packaged one.
    Publish(3, {{"bundles/a.plinth3d", "remote"}, {"a.txt", "text"}, {"b.txt", "new"}});
    ASSERT_EQ(Update(), "");
    EXPECT_THAT(Fetched(), ElementsAre("bundles/a.plinth3d"));
    EXPECT_EQ(CFileSystem::TryGetBundleFileInfo("bundles/a.plinth3d")->realPath,
              m_data / "bundles/a.plinth3d");
}

TEST_F(ResourceUpdateThreaded, FetchesOnlyMarkedPacksAndTheLanguage) {
    m_data.Write("config.json", R"({"CurrentLanguage": "FR"})");
    // The part after the bar is a tag. "__FR" matches the configured language and "__APP" is
    // fetched as well, whereas "__DE" and the unmarked pack "reef" stay on the server.
    Publish(2, {{"reef.bin|reef", "r"}, {"fr.bin|__FR", "f"}, {"de.bin|__DE", "d"}, {"app.bin|__APP", "a"}});
    // No manifest has been read yet, so the pack is unknown and cannot be marked.
    EXPECT_FALSE(CFileSystem::MarkDLC("reef"));
    ASSERT_EQ(Update(), "");
    EXPECT_THAT(Fetched(), UnorderedElementsAre("fr.bin", "app.bin"));
    EXPECT_FALSE(CFileSystem::IsDLCReady("reef"));

    // Now that the manifest is known the mark is accepted, but the pack arrives only with the next
    // update.
    EXPECT_TRUE(CFileSystem::MarkDLC("reef"));
    ASSERT_EQ(Update(), "");
    EXPECT_THAT(Fetched(), ElementsAre("reef.bin"));
    EXPECT_TRUE(CFileSystem::IsDLCReady("reef"));
}

TEST_F(ResourceUpdateThreaded, ARepairRestoresEverythingEvenAboveTheServersBuild) {
    Publish(2, {{"dpc.plinth3d", TablesOf("tables")}, {"bundles/a.plinth3d", "a"}});
    ASSERT_EQ(Update(), "");
    m_data.Write("bundles/a.plinth3d", "damaged behind its trusted digest");
    m_data.Write("BuildNo.txt", "9");
    // The mere presence of this file asks for the repair. It is gone afterwards, so the next
    // update is an ordinary one.
    m_data.Write("forceclear", "true");
    ASSERT_EQ(Update(), "");
    EXPECT_EQ(Local("bundles/a.plinth3d"), "a");
    EXPECT_EQ(Local("elementdata.dpc"), "tables");
    EXPECT_EQ(Local("forceclear"), "(absent)");
    EXPECT_TRUE(CFileSystem::BundleExists("bundles/a.plinth3d"));
    // A repair takes over the server's 2 from a local 9, unlike an ordinary update, where a higher
    // local number stays.
    EXPECT_EQ(FileSystem::currentBuildNo, 2);
}

TEST_F(ResourceUpdateThreaded, DamagedTablesAreUnpackedAgain) {
    Publish(2, {{"dpc.plinth3d", TablesOf("tables")}});
    ASSERT_EQ(Update(), "");
    // The note of what was unpacked, kept from a sound install so that each repaired one can be
    // compared with it.
    const std::string marker = Local("dpc.plinth3d.extracted");
    // Four kinds of damage: a table of the same length with one letter changed, a note whose lines
    // after the first are repeated, a note whose name climbs out of the folder, and a note with
    // empty lines only. Each must lead to fresh unpacking and the original note.
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"elementdata.dpc", "tablez"},
             {"dpc.plinth3d.extracted", marker + marker.substr(marker.find('\n') + 1)},
             {"dpc.plinth3d.extracted", ReplaceAll(marker, "elementdata", "../elementdata")},
             {"dpc.plinth3d.extracted", "\n\n"}}) {
        m_data.Write(name, bytes);
        ASSERT_EQ(Update(), "") << bytes;
        EXPECT_EQ(Local("elementdata.dpc"), "tables");
        EXPECT_EQ(Local("dpc.plinth3d.extracted"), marker);
    }

    // A bundle whose size has changed is fetched at once. Of one that keeps its size and its time, the first
    // attempt finds the damage behind the trusted digest, and the second mends it.
    const std::string bundle = Local("dpc.plinth3d");
    m_data.Write("dpc.plinth3d", "damaged");
    EXPECT_EQ(Update(), "");
    EXPECT_EQ(Local("dpc.plinth3d"), bundle);
    Corrupt("dpc.plinth3d", std::string(bundle.size(), 'x'));
    EXPECT_THAT(Update(), StartsWith("decompressing: Load DPC bundle failed: "));
    EXPECT_EQ(Update(), "");
    EXPECT_EQ(Local("dpc.plinth3d"), bundle);
}

TEST_F(ResourceUpdateThreaded, AFolderInThePlaceOfAFileThatItWritesMakesWay) {
    Publish(2, {{"dpc.plinth3d", TablesOf("tables")}, {"bundles/a.plinth3d", "a"}});
    ASSERT_EQ(Update(), "");
    const std::string marker = Local("dpc.plinth3d.extracted");
    for (const char* name : {"BuildNo.txt", "FilesMD5_V2.txt", "dpc.plinth3d.extracted", "elementdata.dpc",
                             "elementdata.dpc.mdc", "bundles/a.plinth3d", "bundles/a.plinth3d.mdc"}) {
        // The file has to go before a folder can take its name. The folder gets a file inside
        // because an empty one could be removed like a file, which would prove less.
        remove(m_data / name);
        m_data.Write(std::string(name) + "/inside", "left by a tool");
        ASSERT_EQ(Update(), "") << name;
        EXPECT_TRUE(is_regular_file(m_data / name)) << name;
        // The three contents run together: build "2", "tables" and "a".
        EXPECT_EQ(Local("BuildNo.txt") + Local("elementdata.dpc") + Local("bundles/a.plinth3d"), "2tablesa");
        EXPECT_EQ(Local("dpc.plinth3d.extracted"), marker) << name;
    }
}

TEST_F(ResourceUpdateThreaded, ABundleThatFailsToBeReadIsFetchedAgain) {
    const std::string bundle = BundleOf({{"a.txt", Noise(4000)}, {"b.txt", "b"}});
    Package(1, {{"bundles/p.plinth3d", BundleOf({})}});
    Publish(
        2, {{"bundles/a.plinth3d", bundle}, {"bundles/InBundleAssetsMap.txt", "a.txt|bundles/a.plinth3d\n"}});
    ASSERT_EQ(Update(), "");
    std::string damaged = bundle;
    // Sixty-four bytes give way to as many others, so the length stays and only the content is
    // wrong.
    damaged.replace(bundle.size() / 3, 64, 64, 'x');
    Corrupt("bundles/a.plinth3d", damaged);
    ASSERT_EQ(Update(), "");
    EXPECT_THAT(Fetched(), IsEmpty()) << "the digest is trusted while nothing has read the bundle";

    // Loading is what finds the damage: the request fails, the cached digest is deleted, and the
    // bundle is noted for fetching.
    const auto request = AssetManager::Instance()->LoadAsset<TextAsset>("a.txt");
    EXPECT_TRUE(request->hasError());
    EXPECT_FALSE(exists(m_data / "bundles/a.plinth3d.mdc"));
    // Neither of these two reports may lead to a fetch: one file belongs to the package, the other
    // is unknown to the manifest.
    DamagedFiles::Report(m_package / "bundles/p.plinth3d");
    DamagedFiles::Report(m_data / "bundles/unknown.plinth3d");
    EXPECT_THAT(DamagedFiles::TakeFetchable(), ElementsAre("bundles/a.plinth3d"));
    // Taking the list empties it, so the same damage is not handed out twice.
    EXPECT_THAT(DamagedFiles::TakeFetchable(), IsEmpty());

    ASSERT_EQ(Update(), "");
    // Without its cached digest the bundle is checked by content again, found wrong and fetched.
    EXPECT_THAT(Fetched(), ElementsAre("bundles/a.plinth3d"));
    EXPECT_EQ(Local("bundles/a.plinth3d"), bundle);
}

TEST_F(ResourceUpdateThreaded, AMapIsDamagedOnlyWhenItDiffersFromItsManifest) {
    // The map names a bundle that the release lacks. The file still matches its manifest, so this
    // is the server's mistake and fetching it again would bring the same bytes.
    const std::string map = "bundles/a.plinth3d|bundles/gone.plinth3d\n\n";
    Publish(2, {{"bundles/a.plinth3d", BundleOf({})}, {"bundles/BundleDependency.txt", map}});
    ASSERT_EQ(Update(), "");
    ASSERT_EQ(Update(), "");
    EXPECT_THAT(Fetched(), IsEmpty());
    EXPECT_THAT(DamagedFiles::TakeFetchable(), IsEmpty()) << "the server's own slip is no damage";
    EXPECT_TRUE(exists(m_data / "bundles/BundleDependency.txt.mdc"));
    EXPECT_FALSE(m_log.Contains("is damaged"));

    // Changing one letter keeps the length, so only the digest can show that the map differs from
    // its manifest.
    Corrupt("bundles/BundleDependency.txt", ReplaceAll(map, "gone", "gonf"));
    // This update reads the damaged map and reports it; the one after it fetches the file.
    ASSERT_EQ(Update(), "");
    EXPECT_THAT(DamagedFiles::TakeFetchable(), ElementsAre("bundles/BundleDependency.txt"));
    ASSERT_EQ(Update(), "");
    EXPECT_THAT(Fetched(), ElementsAre("bundles/BundleDependency.txt"));
    EXPECT_EQ(Local("bundles/BundleDependency.txt"), map);
}

TEST_F(ResourceUpdateThreaded, CleansUpOnlyBeyondTenObsoleteFiles) {
    Files files;
    for (int i = 0; i < 12; ++i)
        files["f" + std::to_string(i)] = "x";
    Publish(2, files);
    ASSERT_EQ(Update(), "");
    // Of twelve files two remain, which makes ten obsolete: not more than ten, so they are left
    // alone.
    Publish(3, {{"f0", "x"}, {"f1", "x"}});
    ASSERT_EQ(Update(), "");
    EXPECT_EQ(Local("f5"), "x");
    // Now only "f0" remains. Eleven are obsolete, so all of them go, along with their `.mdc` files
    // and index entries.
    Publish(4, {{"f0", "x"}});
    ASSERT_EQ(Update(), "");
    EXPECT_EQ(Local("f5") + Local("f5.mdc"), "(absent)(absent)");
    EXPECT_FALSE(CFileSystem::AssetExists("f5"));
}

TEST_F(ResourceUpdateThreaded, FallsBackThroughTheManifestsAndFollowsTheBatchConfiguration) {
    Files release = Release(2, {{"a.bin", "a"}, {"b.bin", "b"}});
    // Taking the newer manifest out of the release forces the fallback to FilesMD5.txt, whose
    // lines here lack the closing bar and end in "\r\n".
    release["FilesMD5.txt"] = ReplaceAll(release.extract("FilesMD5_V2.txt").mapped(), "|\n", "\r\n");
    // The zipped manifest is tried too, but an archive with two entries is refused and logged.
    release["FilesMD5_V2.txt.zip"] = MakeZip({{"FilesMD5_V2.txt", ""}, {"second", ""}});
    // The spaces around the 0 are trimmed, and the files must still arrive with batches switched
    // off.
    release["188-tidewake/rn_configs/aBDLConfigGlobal.txt"] = " 0\n";
    for (const auto& [name, bytes] : release)
        m_server.Serve("/" + name, bytes);
    ASSERT_EQ(Update(), "");
    EXPECT_EQ(Local("a.bin") + Local("b.bin"), "ab");
    EXPECT_TRUE(m_log.Contains("expected one FilesMD5_V2.txt entry."));
    EXPECT_TRUE(m_log.Contains("BatchDownload set to:0 remoteBatchDownloadConfigStr:0."));
}

// Each step repairs the fault before it and plants one further on, so the prefix of the error
// moves through the phases of an update in turn.
TEST_F(ResourceUpdateThreaded, NamesThePhaseThatFailed) {
    EXPECT_THAT(Update(), StartsWith("remote_no: "));
    m_server.Serve("/BuildNo.txt", "two");
    EXPECT_EQ(Update(), "remote_no: remote build no parse failed: two");
    m_server.Serve("/BuildNo.txt", "2");
    EXPECT_THAT(Update(), StartsWith("read_remote_md5: "));
    // Too few fields, a size that is no number, and a name that occurs twice. The blank line
    // between the two entries of the last manifest is skipped.
    for (const auto& [manifest, error] : Files{{"a|b", "Invalid FilesMD5 line: a|b"},
                                               {"a|b|c", "Invalid FilesMD5 size: a|b|c"},
                                               {"a|b|1\n \na|b|1", "Duplicate FilesMD5 name: a"}}) {
        m_server.Serve("/FilesMD5.txt", manifest);
        EXPECT_EQ(Update(), "parse_remote_md5: Parse FilesMD5 failed: " + error);
    }
    m_package.Write("FilesMD5.txt", "a|b");
    // The server still offers a bad manifest, yet the package's is the one reported, so it is
    // parsed before the remote one.
    EXPECT_THAT(Update(), StartsWith("parse_package_md5: "));

    Package(1, {{"a.txt", "a"}});
    // Written after the manifest was made, so the file no longer fits its digest when it is copied
    // out.
    m_package.Write("a.txt", "damaged");
    Publish(2, {});
    EXPECT_THAT(Update(), StartsWith("extracting: Check MD5 failed: a.txt ["));
    Package(1, {});
    Publish(2, {{"dpc.plinth3d", MakeZip({{"assets/__dpcbundle/elementdata.dpc.bytes", ""}, {"Odd", ""}})}});
    EXPECT_EQ(Update(), "decompressing: DPC bundle contains an unknown asset: odd");
    // None of the failed updates wrote a build number, so a half-finished install does not pass
    // for a complete one.
    EXPECT_EQ(Local("BuildNo.txt"), "(absent)");
}

TEST_F(ResourceUpdateThreaded, AFailingDiskLeavesTheEarlierInstall) {
    Publish(2, {{"a.bin", "old"}, {"b.bin", "old"}});
    ASSERT_EQ(Update(), "");
    const std::string manifest = Local("FilesMD5.txt");
    // Two MiB against the limit of one MiB below: "b.bin" cannot be written, while the three bytes
    // of "a.bin" can.
    const std::string large = Noise(2 << 20);
    Publish(3, {{"a.bin", "new"}, {"b.bin", large}});

    // Ignoring the signal turns a write past the limit into an error the update can return,
    // instead of the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit sound;
    getrlimit(RLIMIT_FSIZE, &sound);
    const rlimit full{1 << 20, sound.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string failure = Update();
    // Lifted before the checks, since the limit also covers whatever the test itself writes.
    setrlimit(RLIMIT_FSIZE, &sound);
    EXPECT_THAT(failure, StartsWith("downloading: Write download stream failed: "));
    // "a.bin" stays old as well, although it was small enough to download: new files replace old
    // ones only once all have arrived.
    EXPECT_EQ(Local("a.bin") + Local("b.bin") + Local("BuildNo.txt"), "oldold2");
    EXPECT_EQ(Local("FilesMD5.txt"), manifest);

    ASSERT_EQ(Update(), "");
    EXPECT_EQ(Local("a.bin"), "new");
    EXPECT_TRUE(Local("b.bin") == large);
}

TEST_F(ResourceUpdateThreaded, HostileNamesTouchNothingOutsideTheDataFolder) {
    const TempFolder outside;
    const std::string victim = outside.Write("victim.txt", "untouched");
    // The path from the data folder up and across to the victim, so it starts with "../".
    const std::string climbing = relative(victim, m_data.Path());
    Files files = {{"good.txt", "good"}};
    for (const std::string& name :
         {victim, climbing, "../" + climbing, "a/../" + climbing, "a\\b/../" + climbing})
        files[name] = "hostile";
    // The data folder's and the package's manifests carry such names as well, so each source has
    // to be filtered, not just the server's list.
    m_data.Write("FilesMD5.txt", Release(1, files)["FilesMD5_V2.txt"]);
    m_package.Write("FilesMD5.txt", climbing + "|0|0");
    Publish(2, files);

    ASSERT_EQ(Update(), "");
    // Bad names are skipped one by one; the sound file beside them is still installed and the
    // update succeeds.
    EXPECT_THAT(Fetched(), ElementsAre("good.txt"));
    EXPECT_EQ(ReadFile(victim), "untouched");
    // No digest file may appear beside the victim either, which would show that its path had been
    // used.
    EXPECT_FALSE(FileHelper::FileExists(victim + ".mdc"));
    EXPECT_FALSE(CFileSystem::AssetExists(climbing));
    EXPECT_TRUE(m_log.Contains("Skip unsafe path: " + climbing));
}

} // namespace
} // namespace Game
