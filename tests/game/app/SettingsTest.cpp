/*
 * Checks how the settings travel between static members, the audio mixer and one line of fields
 * separated by tabs in settings.ini, and how a graphics chip's name is taken apart. Loading fills
 * the members, sets the volume groups and puts defaults in place of a missing or damaged file.
 * Saving writes the members back. The values are static, so each test loads them before relying on
 * them.
 */
#include "base/io/Files.h"
#include "game/app/CGameSetting.h"
#include "game/app/CGpuDetect.h"
#include "game/media/audio/AudioManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/Sounds.h"

namespace Game {
namespace {

// The fields are the volume of effects, the volume of music, touch effects, power saving, the
// volume of voices, an empty one and the closing "end".
constexpr char kDefaults[] = "1\t1\tTrue\tFalse\t1\t\tend";

class Settings : public Testing::EngineTest {
protected:
    // Loading sets the mixer's groups and Group reads them back, so the mixer has to exist before
    // any test body runs.
    Settings() { Testing::AddMixer(); }

    std::string File() const { return ReadFile(m_data / "settings.ini"); }
    static float Group(const char* name) { return AudioManager::Instance()->GetVolumeScale(name); }
};

TEST_F(Settings, BeginWithTheDefaultsAndSurviveASave) {
    EXPECT_EQ(CGameSetting::JustSeekBGMVolumeFromIniFile(), 1);
    CGameSetting::LoadSettingData();
    EXPECT_EQ(File(), kDefaults);
    EXPECT_FLOAT_EQ(Group("UI"), 0.7f);
    EXPECT_FLOAT_EQ(Group("BGM"), 1.5f);

    // Volumes are brought into range when set: -0.3 becomes 0, and so does a value that is not a
    // number.
    CGameSetting::SetVolume_Effect(-0.3f);
    CGameSetting::SetVolume_BGM(0.7f);
    CGameSetting::SetVolume_Voice(NAN);
    CGameSetting::SetPowerSaveMode(true);
    EXPECT_EQ(Application::TargetFrameRate(), 20);
    EXPECT_TRUE(CGameSetting::SaveSettingData());
    EXPECT_EQ(File(), "0\t0.7\tTrue\tTrue\t0\t\tend");

    CGameSetting::DeleteSettingData();
    EXPECT_FALSE(exists(m_data / "settings.ini"));
}

TEST_F(Settings, ReadAnOlderFile) {
    // An older line has four fields and none for voices, whose group then comes out at the 0.5 of
    // the first field. The quick look returns the 1.25 as written, while loading limits it to 1.
    m_data.Write("settings.ini", "0.5\t1.25\tfalse\tTRUE");
    EXPECT_EQ(CGameSetting::JustSeekBGMVolumeFromIniFile(), 1.25f);
    CGameSetting::LoadSettingData();
    EXPECT_EQ(CGameSetting::Volume_BGM, 1);
    EXPECT_FLOAT_EQ(Group("Voice"), 0.5f);
    EXPECT_FALSE(CGameSetting::ShowTouchSfx);
    EXPECT_TRUE(CGameSetting::PowerSaveMode);
    // Loading takes over the power saving flag without touching the frame rate; SetPowerSaveMode
    // is what sets it to 20.
    EXPECT_EQ(Application::TargetFrameRate(), 0);
}

TEST_F(Settings, ReplaceADamagedFile) {
    // Damaged means empty, a volume that is no number, fewer than four fields, or a switch that is
    // neither true nor false.
    for (const char* line : {"", "loud\t0.3\tTrue\tFalse", "0.5\t0.3\tTrue", "0.5\t0.3\tyes\tFalse"}) {
        m_log.Clear();
        m_data.Write("settings.ini", line);
        EXPECT_EQ(CGameSetting::JustSeekBGMVolumeFromIniFile(), 1) << line;
        // The quick look reports the damage but leaves the file as it is; LoadSettingData is what
        // replaces it.
        EXPECT_EQ(ReadFile(m_data / "settings.ini"), line);
        EXPECT_TRUE(m_log.Contains("Old file will be overrided.")) << line;
        m_log.Clear();
        CGameSetting::LoadSettingData();
        EXPECT_EQ(File(), kDefaults) << line;
        EXPECT_TRUE(m_log.Contains("Old file will be overrided.")) << line;
    }
}

TEST_F(Settings, LeaveAFileThatCannotBeOpened) {
    // Permissions do not stop every user; a link to itself does.
    create_symlink("settings.ini", m_data / "settings.ini");
    CGameSetting::Volume_BGM = 0;
    CGameSetting::LoadSettingData();
    EXPECT_EQ(CGameSetting::Volume_BGM, 1);
    EXPECT_TRUE(is_symlink(m_data / "settings.ini"));

    // The parent of this path is a plain file, so nothing can be created beneath it and saving has
    // to report failure.
    CGameSetting::SetIniFilePath(m_data.Write("file", "") / "settings.ini");
    EXPECT_FALSE(CGameSetting::SaveSettingData());
}

TEST(GpuDetect, ReadsFamiliesAndModels) {
    // Each row holds the name, its family, and the numbers found by the two readers, with -1 for
    // none. "mali-t760mp8" gives 760, as the digits end at the m. "mali-400 mp t600" gives 400 to
    // the first reader and nothing to the second, although t600 stands later. A name of separators
    // alone has no tokens and gives "tokenerror".
    const std::tuple<const char*, const char*, int, int> cases[] = {
        {"Adreno (TM) 640", "adreno", 640, -1},
        {"arm mali-t880", "mali", -1, 880},
        {"mali-t760mp8", "mali", -1, 760},
        {"mali-400 mp t600", "mali", 400, -1},
        {"Mali-G76", "mali", -1, -1},
        {"PowerVR Rogue GE8320", "powervr", -1, -1},
        {"GCVivante:2000", "vivante", 2000, -1},
        {"NVIDIA Tegra", "tegra", -1, -1},
        {"Intel HD", "unknow", -1, -1},
        {" -+ ", "tokenerror", -1, -1},
    };
    for (const auto& [name, family, adreno, mali] : cases) {
        const auto tokens = CGpuDetect::Split2Tokens(name);
        EXPECT_EQ(CGpuDetect::DetectAndroidType(name), family) << name;
        EXPECT_EQ(CGpuDetect::GetFromTokens_AnrenoNumber(tokens), adreno) << name;
        EXPECT_EQ(CGpuDetect::GetFromTokens_MailNumber(tokens), mali) << name;
    }
}

} // namespace
} // namespace Game
