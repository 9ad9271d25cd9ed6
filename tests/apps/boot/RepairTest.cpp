#include "base/io/Files.h"
#include "support/Paths.h"
#include "support/game/PackedGame.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using Base::ReadFile;
using Base::WriteFile;
using testing::HasSubstr;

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

struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);
};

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
    const std::filesystem::path root = SourcePath("sample/scripts");
    std::string list = "scripts = {";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".lua")
            list += "'" + relative(entry.path(), root).replace_extension().generic_string() + "', ";
    }
    return list + "}\n";
}

std::string MissingLine(const std::string& output) {
    const std::size_t start = output.find("missing: <");
    return start == std::string::npos ? "(none)" : output.substr(start, output.find('>', start) - start + 1);
}

TEST(Repair, EveryKindOfDamagedBundleIsWholeAgainByTheSecondStart) {
    PackedGame game;
    game.SetMain(ScriptList() + kLoadEverything);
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
            Run& run = runs.emplace_back();
            run.name = std::string(bundle) + "." + damage.name;
            run.data = folders / run.name;
            copy(game.Data(), run.data, std::filesystem::copy_options::recursive);
            run.bundle = run.data / "bundles" / (std::string(bundle) + ".plinth3d");
            run.pristine = ReadFile(run.bundle);
            std::string damaged = run.pristine;
            damage.apply(damaged);
            WriteFile(run.bundle, damaged);
        }
    }

    for (int start = 1; start <= 2; ++start) {
        std::vector<std::unique_ptr<Process>> programs;
        for (const Run& run : runs)
            programs.push_back(game.Start({}, run.data));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const int status = programs[i]->Wait();
            const std::string output = programs[i]->Output();
            if (start == 2) {
                EXPECT_EQ(status, 7) << runs[i].name << ":\n" << output;
                EXPECT_EQ(MissingLine(output), MissingLine(clean.output)) << runs[i].name;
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

} // namespace
} // namespace Testing
