/*
 * Damages installed copies of a game and checks that they are whole again by the second start.
 * Both tests go the same way: they play a clean game, copy its data folder for each case, spoil
 * the copy, start all copies side by side, and do so twice. The first test overwrites or cuts the
 * bytes of bundles; the second goes through kHarms, which also plays with file times, links,
 * folders and permissions. The helpers compare an install with the server's files, and read the
 * times of the `.mdc` digests to tell which files a start has hashed.
 */
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "support/Paths.h"
#include "support/game/PackedGame.h"
#include "support/game/SampleGame.h"

#include <sys/stat.h>

#include <gmock/gmock.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;

using Base::ReadFile;
using Base::WriteFile;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

/// Reads every script of the list `scripts` without running it, loads every asset of every bundle, and names
/// those that do not load.
constexpr char kLoadEverything[] = R"(
    function GameRoot:CSCALL_Enter()
        local helper, missing = Corvid.Lua.LuaAssetHelper.Instance, {}
        for _, script in ipairs(scripts) do
            if not pcall(package.loaders[2], script) then missing[#missing + 1] = script end
        end
        for line in io.lines(Engine.Application.dataFolder .. "/bundles/InBundleAssetsMap.txt") do
            local path, bundle = line:match("^([^|]+)|(.+)$")
            if not bundle:find("b_lua") and not bundle:find("b_tether") and not helper:LoadObjectAsset(path) then
                missing[#missing + 1] = path
            end
        end
        print("missing: <" .. table.concat(missing, " ") .. ">")
        Engine.Application.Quit(7)
    end
)";

// A change to a bundle's bytes in memory; the test writes the result back.
struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);
};

// The cut keeps two thirds, 600 bytes of 900, while the two overwrites keep the size, so that a
// check of sizes alone would not notice them. They count on bundles of some length: the end needs
// 64 bytes, and the middle 127 for the size to stay.
const Damage kDamages[] = {
    {"CutShort", [](std::string& bytes) { bytes.resize(bytes.size() * 2 / 3); }},
    {"EndOverwritten", [](std::string& bytes) { bytes.replace(bytes.size() - 64, 64, 64, 'x'); }},
    {"MiddleOverwritten", [](std::string& bytes) { bytes.replace(bytes.size() / 2, 64, 64, 'x'); }},
};

// The scripts, the binding layer's scripts, and assets of each kind: the shaders that start-up loads, the
// interface, models with textures, sounds and fonts.
const char* const kBundles[] = {"b_lua",
                                "b_tether",
                                "b_shader",
                                "b_assets_hud",
                                "b_assets_fish",
                                "b_assets_audio",
                                "b_assets_inbundle_ui_fonts"};

/// The sample's scripts by module name, as a script's table.
std::string ScriptList() {
    // The result is put before kLoadEverything and sets the global `scripts` that it reads. A file
    // Rod/Line.lua under the root becomes 'Rod/Line'. Lua accepts the comma left after the last
    // name.
    const std::filesystem::path root = SourcePath("sample/scripts");
    std::string list = "scripts = {";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".lua")
            list += "'" + relative(entry.path(), root).replace_extension().generic_string() + "', ";
    }
    return list + "}\n";
}

// Cuts out the list with its brackets: "a missing: <b c> d" gives "missing: <b c>". The "(none)"
// for output without a list never equals a real one, so a start that printed nothing stands out.
std::string MissingLine(const std::string& output) {
    const std::size_t start = output.find("missing: <");
    return start == std::string::npos ? "(none)" : output.substr(start, output.find('>', start) - start + 1);
}

TEST(Repair, EveryKindOfDamagedBundleIsWholeAgainByTheSecondStart) {
    PackedGame game;
    game.SetMain(ScriptList() + kLoadEverything);
    // This run installs the data that all copies come from, and its output is the measure for
    // them: what does not load even here is not held against a repaired copy.
    const Outcome clean = game.Play();
    ASSERT_EQ(clean.status, 7) << clean.output;
    const std::string settings = ReadFile(game.Data() / "settings.ini");

    struct Run {
        std::string name;
        std::filesystem::path data;
        std::filesystem::path bundle;
        std::string pristine;
    };
    const TempFolder folders;
    std::vector<Run> runs;
    for (const char* bundle : kBundles) {
        for (const Damage& damage : kDamages) {
            // The reference holds only until the next emplace_back, which may move the elements.
            // Seven bundles with three damages each make 21 runs, in folders such as
            // "b_lua.CutShort".
            Run& run = runs.emplace_back();
            run.name = std::string(bundle) + "." + damage.name;
            run.data = folders / run.name;
            copy(game.Data(), run.data, std::filesystem::copy_options::recursive);
            run.bundle = run.data / "bundles" / (std::string(bundle) + ".plinth3d");
            // Kept from before the damage, since the repaired bundle must match it byte for byte.
            run.pristine = ReadFile(run.bundle);
            std::string damaged = run.pristine;
            damage.apply(damaged);
            WriteFile(run.bundle, damaged);
        }
    }

    for (int start = 1; start <= 2; ++start) {
        std::vector<std::unique_ptr<Process>> programs;
        // Every copy is started before the first wait, so the repairs run at the same time, each
        // in its own data folder.
        for (const Run& run : runs)
            programs.push_back(game.Start({}, run.data));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const int status = programs[i]->Wait();
            const std::string output = programs[i]->Output();
            // The second start must play, load as much as the clean one and leave the settings
            // alone. The first may do either: if it reaches status 7 nothing more is asked of it,
            // otherwise it must already have fetched the bundle again.
            if (start == 2) {
                EXPECT_EQ(status, 7) << runs[i].name << ":\n" << output;
                EXPECT_EQ(MissingLine(output), MissingLine(clean.output)) << runs[i].name;
                // Compared as a bool, because EXPECT_EQ would print both bundles when they differ.
                EXPECT_TRUE(ReadFile(runs[i].bundle) == runs[i].pristine) << runs[i].name;
                EXPECT_EQ(ReadFile(runs[i].data / "settings.ini"), settings) << runs[i].name;
            } else if (status != 7) {
                // A start that cannot go on brings the bundle again before it gives up.
                EXPECT_THAT(output, HasSubstr("Updating once more for bundles/")) << runs[i].name;
                EXPECT_TRUE(ReadFile(runs[i].bundle) == runs[i].pristine) << runs[i].name;
            }
        }
    }
}

/// Changes a file's bytes as a failing disk does, behind its time.
void Corrupt(const fs::path& file, void (*change)(std::string& bytes)) {
    // The time must be read before the write, which would set a new one. Afterwards the file's
    // time gives no hint of the change.
    const auto written = last_write_time(file);
    std::string bytes = ReadFile(file);
    change(bytes);
    WriteFile(file, bytes);
    last_write_time(file, written);
}

/// Changes a name of the same length wherever the file holds it, behind its time: the size stays too.
void Rename(const fs::path& file, std::string_view name, std::string_view wrongName) {
    // Both names must have the same length, or everything behind them in the file would shift:
    // "Angler.prefab" and "Angler.prefaX" are 13 characters each. Nothing here checks that the
    // name occurs at all.
    const auto written = last_write_time(file);
    WriteFile(file, Base::ReplaceAll(ReadFile(file), name, wrongName));
    last_write_time(file, written);
}

// One fixed moment, so that all files dated ahead get the same time.
const auto kAYearAhead = fs::file_time_type::clock::now() + std::chrono::days(365);

// A file written after this still looks older than its digest, so the order of their times no
// longer gives the change away.
void DateDigestsAhead(const fs::path& data) {
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.path().extension() == ".mdc")
            last_write_time(entry.path(), kAYearAhead);
    }
}

// The folder is not empty, so a plain remove of it fails: whoever wants the file back has to clear
// a whole tree.
void ReplaceByFolder(const fs::path& place) {
    remove(place);
    create_directories(place / "inside");
    WriteFile(place / "inside/file", "what a player's tool might leave");
}

/// A way to damage an installed game, and how the damage comes to light.
struct Harm {
    const char* name;
    // `data` is this harm's copy of the install, `outside` a folder beyond it, where links can
    // point.
    void (*apply)(const fs::path& data, const fs::path& outside);
    /// What the first start logs when a reader finds the damage. Without it the planning finds it, and the
    /// first start already plays.
    const char* found = nullptr;
    /// The data folder can still be written.
    bool heals = true;
    /// The second start trusts every digest again, and hashes only the tables.
    bool trustedAtTheSecondStart = false;
};

const Harm kHarms[] = {
    {"ALineThatDoesNotParse",
     [](const fs::path& data, const fs::path&) {
         // Turns the first "a|b" into "a#b", which leaves that line without its separator. The
         // file must contain a '|'.
         Corrupt(data / "bundles/BundleDependency.txt",
                 [](std::string& bytes) { bytes[bytes.find('|')] = '#'; });
     },
     "bundles/BundleDependency.txt is damaged"},
    {"ANameThatNoEntryHolds",
     [](const fs::path& data, const fs::path&) {
         // The search includes the dot, but only the 14 characters before it are replaced:
         // "b_assets_audio." becomes "b_assets_audix.". The line still parses, and only the bundle
         // it names does not exist.
         Corrupt(data / "bundles/InBundleAssetsMap.txt", [](std::string& bytes) {
             bytes.replace(bytes.find("b_assets_audio."), 14, "b_assets_audix");
         });
     },
     "bundles/InBundleAssetsMap.txt is damaged"},
    {"ATableThatDoesNotOpen",
     [](const fs::path& data, const fs::path&) {
         Corrupt(data / "LanguageDPC/language_EN.dpc", [](std::string& bytes) {
             // Blanks the first 4096 bytes, or the whole of a shorter file, and leaves the size as
             // it was.
             const std::size_t page = std::min<std::size_t>(bytes.size(), 4096);
             bytes.replace(0, page, page, '\0');
         });
     },
     "LanguageDPC/language_EN.dpc is damaged"},
    {"AMemberThatNoReadMeetsWrittenInPlace",
     [](const fs::path& data, const fs::path&) {
         // Flips a single bit and, unlike Corrupt, does not put the old time back. With no read
         // meeting the spot, the new time is what can lead to it.
         const fs::path bundle = data / "bundles/b_shader.plinth3d";
         std::string bytes = ReadFile(bundle);
         bytes[9954] ^= 0x20;
         WriteFile(bundle, bytes);
     }},
    {"AFolderAtAFile",
     [](const fs::path& data, const fs::path&) { ReplaceByFolder(data / "bundles/b_lua.plinth3d"); }},
    {"AFolderAtADigest",
     [](const fs::path& data, const fs::path&) { ReplaceByFolder(data / "bundles/b_lua.plinth3d.mdc"); }},
    {"FilesAtFolders",
     [](const fs::path& data, const fs::path&) {
         // With a plain file in the folder's place, nothing can be created below that name until
         // the file is gone.
         for (const char* folder : {"bundles", "LanguageDPC"}) {
             remove_all(data / folder);
             WriteFile(data / folder, "not a folder");
         }
     }},
    {"Links",
     [](const fs::path& data, const fs::path& outside) {
         // The bytes behind both links stay right, so only the kind of the entry is wrong. Unlike
         // reports a link even so, and the test's last check sees whether anything was written
         // through it.
         const fs::path bundle = data / "bundles/b_assets_fish.plinth3d";
         copy_file(bundle, outside / "fish.plinth3d");
         remove(bundle);
         create_symlink(outside / "fish.plinth3d", bundle);
         rename(data / "LanguageDPC", outside / "LanguageDPC");
         create_directory_symlink(outside / "LanguageDPC", data / "LanguageDPC");
     }},
    {"AFileAtTheDownloadsFolder",
     [](const fs::path& data, const fs::path&) {
         // The bundle has to be fetched again while a file blocks the folder for downloads, so
         // both must be cleared in one go.
         WriteFile(data / "Temp", "not a folder");
         ReplaceByFolder(data / "bundles/b_lua.plinth3d");
     }},
    {"AnUnreadableFile",
     [](const fs::path& data, const fs::path&) { chmod((data / "bundles/b_lua.plinth3d").c_str(), 0); },
     "bundles/b_lua.plinth3d is damaged"},
    {"AnUnreadableMap",
     [](const fs::path& data, const fs::path&) { chmod((data / "bundles/BundleDependency.txt").c_str(), 0); },
     "bundles/BundleDependency.txt is damaged"},
    {"AnUnreadableFileInAFolderThatCannotBeWritten",
     [](const fs::path& data, const fs::path&) {
         // Mode 0555 still lets the folder be listed and entered, but nothing in it can be created
         // or replaced. The unreadable bundle therefore cannot be repaired at either start.
         chmod((data / "bundles/b_lua.plinth3d").c_str(), 0);
         chmod((data / "bundles").c_str(), 0555);
     },
     nullptr, false},
    {"ANameInABundlesDirectoryMetAsASceneReference",
     [](const fs::path& data, const fs::path&) {
         Rename(data / "bundles/b_assets_hud.plinth3d", "Assets/Hud/Hud.prefab", "Assets/Hud/Hud.prefaX");
     },
     "bundles/b_assets_hud.plinth3d is damaged"},
    {"ANameInABundlesDirectoryAskedOfTheAssetManager",
     [](const fs::path& data, const fs::path&) {
         Rename(data / "bundles/b_assets_angler.plinth3d", "Angler.prefab", "Angler.prefaX");
     },
     "bundles/b_assets_angler.plinth3d is damaged"},
    {"AnAssetThatTheMapPutsInABundleThatLacksIt",
     [](const fs::path& data, const fs::path&) {
         // Both bundle names have 15 characters, so the map keeps its size and still parses. The
         // fault lies in the map, and it is the map that must be reported, not the bundle that was
         // asked in vain.
         Rename(data / "bundles/InBundleAssetsMap.txt", "Angler.prefab|bundles/b_assets_angler",
                "Angler.prefab|bundles/b_assets_tackle");
     },
     "bundles/InBundleAssetsMap.txt is damaged"},
    {"AModuleNameInTheScriptsBundle",
     [](const fs::path& data, const fs::path&) {
         Rename(data / "bundles/b_lua.plinth3d", "lua/x64/lua/game.bytes", "lua/x64/lua/gamf.bytes");
     },
     "bundles/b_lua.plinth3d is damaged"},
    {"ASceneNameInTheMap",
     [](const fs::path& data, const fs::path&) {
         Rename(data / "bundles/InBundleAssetsMap.txt", "Art_scene/Bay.plinth|", "Art_scene/Bay.plintX|");
     },
     "bundles/InBundleAssetsMap.txt is damaged"},
    {"AMapRewrittenUnderDigestsDatedAhead",
     [](const fs::path& data, const fs::path&) {
         // The digests are dated first, so the map written below is older than its digest.
         // Swapping the fourth and fifth lines keeps the size and every entry, so lookups still
         // work and only a comparison of the bytes tells.
         DateDigestsAhead(data);
         const fs::path map = data / "bundles/InBundleAssetsMap.txt";
         std::vector<std::string> lines = Base::SplitLines(ReadFile(map));
         std::swap(lines.at(3), lines.at(4));
         WriteFile(map, Base::Join(lines, "\n") + "\n");
     },
     nullptr, true, true},
    {"AFileDatedAhead",
     [](const fs::path& data, const fs::path&) {
         // The bytes stay right and only the time is odd. The second start must not hash the file
         // yet again because of it.
         last_write_time(data / "bundles/b_assets_fish.plinth3d", kAYearAhead);
     },
     nullptr, true, true},
};

void CopyKeepingTimes(const fs::path& from, const fs::path& to) {
    // The copy alone would give the files new times, so each entry's time is set afterwards from
    // its original. Otherwise the copies would differ from the install before any harm is done.
    copy(from, to, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(from))
        last_write_time(to / relative(entry.path(), from), entry.last_write_time());
}

/// The names that a manifest of the server lists.
std::vector<std::string> Listed(const fs::path& manifest) {
    std::vector<std::string> names;
    // The name is the part before the first '|' of a line.
    for (const std::string& line : Base::SplitLines(ReadFile(manifest)))
        names.push_back(Base::Split(line, '|').at(0));
    return names;
}

/// The installed files that are not the server's, or not plain files.
std::vector<std::string> Unlike(const fs::path& server, const fs::path& data) {
    std::vector<std::string> unlike;
    for (const char* manifest : {"FilesMD5_V2.txt", "FilesMD5.txt"}) {
        for (const std::string& name : Listed(server / manifest)) {
            // symlink_status does not follow links, so a link counts as unlike even if its target
            // has the right bytes. The test for a plain file comes first, so that no folder is
            // read as a file.
            if (!is_regular_file(symlink_status(data / name)) ||
                ReadFile(data / name) != ReadFile(server / name))
                unlike.push_back(name);
        }
    }
    return unlike;
}

/// Each file's bytes and time, by name.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The time is part of the value, so that a file rewritten with the same bytes shows up as
        // well.
        if (entry.is_regular_file())
            contents[relative(entry.path(), folder)] =
                ReadFile(entry.path()) + "@" +
                std::to_string(entry.last_write_time().time_since_epoch().count());
    }
    return contents;
}

/// The digests' times, by file.
std::map<std::string, fs::file_time_type> DigestTimes(const fs::path& data) {
    std::map<std::string, fs::file_time_type> times;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.path().extension() == ".mdc")
            times[relative(entry.path(), data).generic_string()] = entry.last_write_time();
    }
    return times;
}

// Only the tables are hashed at every start, to check them against their bundles.
bool IsTable(const std::string& digest) {
    // "LanguageDPC/language_EN.dpc.mdc" is a table's digest by its ".dpc";
    // "bundles/b_lua.plinth3d.mdc" is not one. The second test takes names that begin with a
    // lower-case "dpc".
    return digest.find(".dpc") != std::string::npos || digest.starts_with("dpc");
}

/// The digests written since the times were taken, but those of the tables.
std::vector<std::string> Hashed(const std::map<std::string, fs::file_time_type>& digests,
                                const fs::path& data) {
    std::vector<std::string> hashed;
    for (const auto& [digest, time] : DigestTimes(data)) {
        // A digest counts if it is new or has any other time, not just a later one, since one
        // dated ahead may be written again with an earlier time. Digests that have vanished are
        // not reported.
        if (const auto before = digests.find(digest);
            (before == digests.end() || before->second != time) && !IsTable(digest))
            hashed.push_back(digest);
    }
    return hashed;
}

// Writes the same preference at every start, so preferences.json must come out the same each time.
// "Played: " is printed only after a cast and a fight, which shows that the game really ran.
constexpr char kPlayer[] = R"(
    Engine.Preferences.SetString("angler", "Tide")
    Engine.Preferences.Save()
    Engine.Time.scale = 4
    Robot.Cast()
    print("Played: " .. Robot.Fight(Robot.Carefully))
    Engine.Application.Quit(0)
)";

TEST(Repair, AnInstallHealsFromEveryWayOfFindingDamageByTheSecondStart) {
    SampleGame game(kPlayer);
    // Some harms work by taking permissions away, which would not hold back a process running as
    // root.
    game.BindByPermissions();
    const Outcome installing = game.Play();
    ASSERT_EQ(installing.status, 0) << installing.output;
    const fs::path server = game.Package().parent_path() / "server";
    // The player's own file, which repairs must leave in place.
    WriteFile(game.Data() / "DownloadImage/avatar.png", "the player's own");
    // Taken between installing and the next start, so that any digest the clean start writes shows
    // up as hashed.
    const std::map<std::string, fs::file_time_type> digests = DigestTimes(game.Data());
    const Outcome clean = game.Play();
    ASSERT_EQ(clean.status, 0) << clean.output;
    EXPECT_THAT(Hashed(digests, game.Data()), IsEmpty())
        << "a start with nothing damaged hashes only the tables";

    const std::vector<std::string> playersFiles = {"settings.ini", "preferences.json",
                                                   "DownloadImage/avatar.png"};
    const TempFolder folders;
    const TempFolder outside;
    std::map<std::string, std::string> before;
    for (const std::string& name : playersFiles)
        before[name] = ReadFile(game.Data() / name);
    // All harms are done before any program starts, each to its own copy and with its own folder
    // outside.
    for (const Harm& harm : kHarms) {
        CopyKeepingTimes(game.Data(), folders / harm.name);
        create_directories(outside / harm.name);
        harm.apply(folders / harm.name, outside / harm.name);
    }
    // Taken after the harms, because the one with links moves files there itself.
    const std::map<std::string, std::string> untouched = Contents(outside.Path());

    for (int start = 1; start <= 2; ++start) {
        std::vector<std::unique_ptr<Process>> programs;
        std::vector<std::map<std::string, fs::file_time_type>> digestsBefore;
        for (const Harm& harm : kHarms) {
            // Read just before the copy is started, so that Hashed later reports this start's work
            // and not that of the one before.
            digestsBefore.push_back(DigestTimes(folders / harm.name));
            programs.push_back(game.Start({}, folders / harm.name));
        }
        for (std::size_t i = 0; i < std::size(kHarms); ++i) {
            const Harm& harm = kHarms[i];
            const fs::path data = folders / harm.name;
            const int status = programs[i]->Wait(300);
            const std::string output = programs[i]->Output();
            // A copy that cannot be written must fail at both starts and name the reason; the
            // checks for a healed install do not apply to it.
            if (!harm.heals) {
                EXPECT_EQ(status, 1) << harm.name << ":\n" << output;
                EXPECT_THAT(output, HasSubstr("Permission denied")) << harm.name;
                continue;
            }
            // Where a reader meets the damage, the first start only has to report it. Its status
            // and files are left open, and the second start is then checked in full.
            if (start == 1 && harm.found) {
                EXPECT_THAT(output, HasSubstr(harm.found)) << harm.name;
                continue;
            }
            EXPECT_EQ(status, 0) << harm.name << " at start " << start << ":\n" << output;
            EXPECT_THAT(output, HasSubstr("Played: ")) << harm.name;
            EXPECT_THAT(Unlike(server, data), IsEmpty()) << harm.name << " at start " << start;
            for (const std::string& name : playersFiles)
                EXPECT_EQ(ReadFile(data / name), before[name]) << harm.name << ": " << name;
            // A healed install must also settle: if odd times made files be hashed at every start,
            // the digests written now would show it.
            if (start == 2 && harm.trustedAtTheSecondStart) {
                EXPECT_THAT(Hashed(digestsBefore[i], data), IsEmpty()) << harm.name;
            }
        }
    }
    EXPECT_EQ(Contents(outside.Path()), untouched) << "links are not followed";
}

} // namespace
} // namespace Testing
