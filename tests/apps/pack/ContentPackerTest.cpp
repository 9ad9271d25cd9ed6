/*
 * Packs a small source tree and checks the result from the game's side: what an update installs,
 * what can be loaded, what a repeated pack leaves, and how bad input is refused. Install is the
 * path of the tests that need a running game: pack into m_output, copy its package part, serve its
 * server part over HTTP, then run the update. Tests of the command's own messages run
 * tidewake-pack as a process, the others call PackContent directly.
 */
#include "apps/pack/ContentPacker.h"

#include "apps/pack/TablePacker.h"
#include "base/io/Files.h"
#include "base/io/Zip.h"
#include "base/text/Strings.h"
#include "engine/assets/Template.h"
#include "engine/graphics/resources/Image.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/assets/AssetManager.h"
#include "support/HttpPeer.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/engine/EngineTest.h"
#include "support/game/Bundles.h"
#include "support/game/Updates.h"

namespace Game {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keys are paths relative to the folder, so the trees of two different temporary folders can be
// compared with ==. Empty folders leave no trace in the result.
Files FilesUnder(const std::filesystem::path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] = ReadFile(entry.path());
    }
    return files;
}

class ContentPackerTest : public EngineTest {
protected:
    ContentPackerTest() {
        // The prefabs form a chain across folders: Boat holds Gear's Oar, named by a relative
        // path, Oar holds Boat's Nail, and Nail is made from Wood's Plank, which has the child
        // Knot. Boat and Gear thus refer to each other. Wreck, in the pack reef, refers out of its
        // pack to Boat.
        const Files source = {{"package/Config/note.txt", "kept"},
                              {"scripts/Main.lua", "print(1)"},
                              {"scripts/Network/Login.lua", "print(2)"},
                              {"tables/elementdata.json", R"({"fish": [{"tpId": 1}]})"},
                              {"tables/LanguageDPC/language_FR.json", R"({"fish": []})"},
                              {"Assets/Boat/Boat.prefab",
                               R"({"children": [{"name": "Oar", "template": "../Gear/Oar.prefab"}]})"},
                              {"Assets/Boat/Nail.prefab", R"({"template": "Assets/Wood/Plank.prefab"})"},
                              {"Assets/Gear/Oar.prefab",
                               R"({"children": [{"name": "Nail", "template": "Assets/Boat/Nail.prefab"}]})"},
                              {"Assets/Wood/Plank.prefab", R"({"children": [{"name": "Knot"}]})"},
                              {"Assets/Reef/Wreck.prefab", R"({"template": "Assets/Boat/Boat.prefab"})"},
                              {"pack.json", R"({"packs": {"reef": ["Assets/Reef/"]},
                              "fonts": {"package/Sans.ttf": "truetype/noto/NotoSansThai-Regular.ttf"}})"}};
        for (const auto& [name, bytes] : source)
            m_source.Write(name, bytes);
    }

    std::vector<std::string> PackInto(const TempFolder& output) {
        return Pack::PackContent({m_source.Path(), output.Path(), m_server.Url()});
    }

    /// Serves the packed folder without some of its files, and updates from it.
    void Install(const std::vector<std::string>& withheld = {}) {
        // A failed assertion leaves only Install, so the body of the test that called it still
        // continues.
        ASSERT_THAT(PackInto(m_output), IsEmpty());
        copy(m_output / "package", m_package.Path(), std::filesystem::copy_options::recursive);
        for (const auto& [name, bytes] : FilesUnder(m_output / "server")) {
            if (!std::ranges::count(withheld, name))
                m_server.Serve("/" + name, bytes);
        }
        UseServer(m_server.Url("/"));
        ASSERT_EQ(RunUpdate([this] { Step(); }), "");
    }

    TempFolder m_source;
    TempFolder m_output;
    HttpPeer m_server;
};

TEST_F(ContentPackerTest, TheGameInstallsAndLoadsWhatWasPacked) {
    Install();
    // The source has neither this file nor Sans.ttf: the packer writes the server's address into
    // the first and takes the second from an installed font, as pack.json asks.
    EXPECT_THAT(FileHelper::ReadAllText("RES::Config/update_allplatform").text,
                HasSubstr("remote_root=\"" + m_server.Url("/") + "\""));
    EXPECT_EQ(FileHelper::ReadAllText("RES::Config/note").text, "kept");
    EXPECT_GT(FileHelper::FileLength(m_package / "Sans.ttf"), 0);
    EXPECT_EQ(ReadFile(m_data / "elementdata.dpc"), Pack::PackTables(m_source / "tables/elementdata.json"));
    // elementdata_split.dpc and aquamapinfo.dpc have no table in the source and are made all the
    // same.
    for (const char* pool : {"elementdata_split.dpc", "aquamapinfo.dpc", "LanguageDPC/language_FR.dpc"})
        EXPECT_TRUE(exists(m_data / pool)) << pool;
    // Script names are lowered and end in .bytes: scripts/Network/Login.lua becomes
    // network/login.bytes under the fixed prefix.
    EXPECT_THAT(ZipReader(m_data / "bundles/b_lua.plinth3d", 32).Names(),
                ElementsAre("assets/_luabuild/lua/x64/lua/main.bytes",
                            "assets/_luabuild/lua/x64/lua/network/login.bytes"));
    EXPECT_FALSE(CFileSystem::IsDLCReady("reef"));

    const auto boat = AssetManager::Instance()->LoadAsset<Template>("Assets/Boat/Boat.prefab");
    ASSERT_EQ(boat->error(), "");
    // Knot is found only if the whole chain of prefabs was resolved. No bundle of Gear's own is
    // among the open ones, though its Oar was needed.
    EXPECT_TRUE(boat->asset<Template>()->Root().GetTransform().Find("Oar/Nail/Knot"));
    EXPECT_THAT(OpenBundles(), ElementsAre("b_assets_boat.plinth3d", "b_assets_wood.plinth3d"));
    EXPECT_THAT(m_log.Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(ContentPackerTest, RefusesATableSourceWithoutEnd) {
    const Outcome outcome =
        RunProgram({BuildPath("bin/tidewake-pack"), "table", "/dev/zero", m_output / "a.dpc"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("/dev/zero is larger than"));
}

TEST_F(ContentPackerTest, ADamagedBundleIsFetchedAgainOnTheNextStart) {
    Install();
    // Boat reaches Wood only by way of Oar and Nail, so damage to this bundle shows as an error of
    // the boat's load.
    const auto bundle = m_data / "bundles/b_assets_wood.plinth3d";
    const std::string intact = ReadFile(bundle);
    const auto loadsTheBoat = [this] {
        const auto boat = AssetManager::Instance()->LoadAsset<Template>("Assets/Boat/Boat.prefab");
        const bool loaded = boat->error().empty();
        // Without the unload and a step after it, the next call could be answered by the asset
        // still loaded and would not open the file.
        AssetManager::Instance()->UnloadAsset("Assets/Boat/Boat.prefab");
        Step();
        return loaded;
    };
    // Its cached digest still says that it is intact: a file cut short differs from the manifest's size,
    // and one overwritten in place is found out when it fails to open.
    const std::pair<std::string, bool> damages[] = {
        {intact.substr(0, intact.size() / 2), false},
        {intact.substr(0, intact.size() - 16) + std::string(16, 'x'), true}};
    // The half file goes to the update unopened. The other keeps its size, and since a zip's
    // directory is found from its end, overwriting the last 16 bytes makes opening fail; that
    // failed load has to come before the update.
    for (const auto& [damaged, openedBefore] : damages) {
        WriteFile(bundle, damaged);
        if (openedBefore) {
            EXPECT_FALSE(loadsTheBoat());
        }
        ASSERT_EQ(RunUpdate([this] { Step(); }), "");
        EXPECT_TRUE(ReadFile(bundle) == intact);
        EXPECT_TRUE(loadsTheBoat());
    }
}

TEST_F(ContentPackerTest, TheLegacyManifestAloneInstallsTheTablesToo) {
    // With both V2 files withheld, the update has to get by with the other manifest. The tables
    // must still arrive as single files, with no dpc.plinth3d left in the data folder.
    Install({"FilesMD5_V2.txt", "FilesMD5_V2.txt.zip"});
    EXPECT_TRUE(exists(m_data / "LanguageDPC/language_FR.dpc"));
    EXPECT_FALSE(exists(m_data / "dpc.plinth3d"));
}

TEST_F(ContentPackerTest, PackingAgainGivesTheSameBytesAndRemovesOnlyItsOwnFiles) {
    const TempFolder fresh;
    PackInto(fresh);
    // Map lies outside the pack reef and refers into it, which earns a remark, while Wreck's
    // reference the other way earns none.
    const auto added = m_source.Write("Assets/Old/Map.prefab", R"({"template": "Assets/Reef/Wreck.prefab"})");
    EXPECT_THAT(PackInto(m_output), ElementsAre(HasSubstr("Map.prefab refers into the pack reef")));
    const auto foreign = m_output.Write("server/visitors.log", "");

    remove(added);
    PackInto(m_output);
    // remove returns true only if the file was still there, so this checks that packing again
    // spared it. It also has to go before the comparison, since fresh has no such file.
    EXPECT_TRUE(remove(foreign));
    EXPECT_TRUE(FilesUnder(m_output.Path()) == FilesUnder(fresh.Path()));
}

TEST_F(ContentPackerTest, BadInputIsOneLineAndWritesNothing) {
    const auto refusal = [&](const std::string& source, const std::string& output, const std::string& url) {
        const Outcome outcome =
            RunProgram({BuildPath("bin/tidewake-pack"), "content", source, output, "--server", url});
        EXPECT_NE(outcome.status, 0);
        EXPECT_EQ(SplitLines(outcome.output).size(), 1u) << outcome.output;
        EXPECT_TRUE(is_empty(m_output.Path()));
        return outcome.output;
    };
    const std::string url = m_server.Url();
    EXPECT_THAT(refusal(m_source / "absent", m_output.Path(), url), HasSubstr("is no source folder"));
    EXPECT_THAT(refusal(m_source.Path(), m_source.Path(), url), HasSubstr("would overwrite the source"));
    for (const char* address : {"127.0.0.1", "ftp://127.0.0.1/", "http://127.0.0.1:99999/", "http://h:1x/"})
        EXPECT_THAT(refusal(m_source.Path(), m_output.Path(), address), HasSubstr("is no address"))
            << address;
    EXPECT_THAT(refusal(m_source.Path(), "", url), HasSubstr("has no name"));
    // A link whose target does not exist. It is removed again below, so that the cases after it
    // meet their own fault alone.
    std::filesystem::create_symlink("gone", m_source / "scripts/Linked.lua");
    EXPECT_THAT(refusal(m_source.Path(), m_output.Path(), url), HasSubstr("Linked.lua"));
    std::filesystem::remove(m_source / "scripts/Linked.lua");

    const std::string picture = Engine::Image(8, 8, Color::White()).EncodePng();
    const std::array<std::string, 3> faults[] = {
        {"Assets/Ui/Cut.png", picture.substr(0, picture.size() / 2), "Assets/Ui/Cut.png: damaged picture"},
        {"package/Logo.JPEG", "\xFF\xD8\xFF", "package/Logo.JPEG: damaged picture"},
        {"Assets/Ui/Notes.jpg", "GIF89a", "Assets/Ui/Notes.jpg: not a PNG or JPEG picture"},
        {"tables/aquamapinfo.json", "{", "aquamapinfo.json"},
        {"Assets/Torn.prefab", "{", "Assets/Torn.prefab"},
        {"package/Torn.plinth", "{", "package/Torn.plinth"},
        {"package/Config/update_language.xml", "<a>\n<b></a>", "update_language.xml: line 2"},
        {"package/Config/services.json", "{\"a\": 1,\n}",
         "services.json: JSON parse error at line 2, column 1"},
        {"package/Config/services.json", "[1]", "services.json: is not a JSON object"},
        {"Assets/a|b.txt", "", "a|b.txt"},
        {"scripts/main.lua", "", "are one name"},
        {"pack.json", R"({"packs": {"reef": ["Assets/Riff"]}})", "Assets/Riff"},
        {"pack.json", R"({"fonts": {"package/../../a.ttf": "truetype/noto/NotoSans-Bold.ttf"}})", "a.ttf"},
        {"pack.json", R"({"fonts": {"package/a.ttf": "absent.ttf"}})", "is not installed"}};
    // Each fault is removed before the next is written. The rows for pack.json stand last because
    // writing and removing them takes the fixture's own pack.json away.
    for (const auto& [name, bytes, expected] : faults) {
        const auto file = m_source.Write(name, bytes);
        EXPECT_THAT(refusal(m_source.Path(), m_output.Path(), url), HasSubstr(expected));
        remove(file);
    }
}

} // namespace
} // namespace Game
