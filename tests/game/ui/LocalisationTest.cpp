/*
 * Checks how the chosen language decides fonts, texts, sprites and mesh textures, from path rules
 * up to rendered pixels. The fixture writes fonts and tables into the test package, and the tests
 * then change the language through Lua, FontMgr or CGameSetting and compare what comes out. Tests
 * that run scripts or count open bundles must call Start first, since it defines the script
 * globals and records the bundles open at that moment. Loads and language changes are given frames
 * to take effect, so most checks follow a Play, Step or StepUntil.
 */
#include "ScriptAssetsTest.h"

#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/resources/Texture.h"
#include "engine/host/Screen.h"
#include "game/app/CGameSetting.h"
#include "game/ui/localisation/FontMgr.h"
#include "game/ui/localisation/LocalizationConfigManager.h"
#include "game/ui/localisation/LocalizationMeshRenderer.h"
#include "game/ui/localisation/LocalizationSprite.h"
#include "game/ui/localisation/TextForCHS.h"
#include "support/engine/RenderTest.h"

namespace Game {
namespace {

using Testing::IsColor;
using testing::IsEmpty;

class LocalisationTest : public Testing::ScriptAssetsTest {
protected:
    static void AddTable(std::string json) {
        Testing::AddAsset(LocalizationConfigManager::kTablePath, std::move(json));
    }

    /// Only the Chinese font has Chinese glyphs.
    void AddFonts() {
        // Both faces are read from the system's font folders, so the tests need the Noto Sans and
        // WenQuanYi packages installed.
        m_package.Write("Sans.ttf", ReadFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"));
        m_package.Write("Han.ttc", ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
        // These five assets share one Latin face, so a Chinese glyph can come only through a
        // fallback to InBundleSDF-ZH_CN.
        for (const char* name :
             {"UI/Fonts/FontsTMP2/BrinelFontsSDF", "UI/Fonts/FontsTMP2/BrinelFontsSDF_bold",
              "UI/Fonts/FontsTMP/UI_Fonts1_SDF", "UI/Fonts/FontsTMP/UI_Fonts1demi_SDF", "Font/Dynamic-All"})
            Testing::AddAsset(Format("Assets/InBundle/{0}.asset", name), R"({"face": "Sans.ttf"})");
        Testing::AddAsset("Assets/InBundle/Font/InBundleSDF-ZH_CN.asset", R"({"face": "Han.ttc"})");
    }

    static Handle<UI::Font> PrimaryFont() {
        const auto manager = AssetManager::Instance();
        return manager->LoadAsset<UI::Font>("Assets/InBundle/UI/Fonts/FontsTMP2/BrinelFontsSDF.asset")
            ->asset<UI::Font>();
    }

    // Keeps the order of the fallback list, so a comparison also checks which font is asked first.
    static std::vector<std::string> Fallbacks() {
        std::vector<std::string> names;
        for (const auto& font : PrimaryFont()->Fallbacks())
            names.push_back(font->Name());
        return names;
    }
};

// The screen is 300 wide, so its centre is at x = 150, and the flag at -100 from there covers the
// sampled pixel (50, 50). Blue is the picture outside any language folder, red the one for CHS.
TEST_F(LocalisationTest, ALanguageChangeFromLuaSwitchesFontsTextsAndSpritesInTheNextFrame) {
    Screen::SetResolution(300, 100, false);
    AddFonts();
    AddTable("{}");
    AddPicture("UI/flag.png", Testing::kBlue);
    AddPicture("UI/Localization/CHS/flag.png", Testing::kRed);
    // Both pools use templateID 1, the id that AddLanguageHelper receives below, so one label can
    // switch from "Cast" to the Chinese text.
    AddPool("elementdata.dpc",
            R"({"panel_static_language": [{"templateID": 1, "t_panellanguage": "Cast"}]})");
    AddPool("LanguageDPC/language_CHS.dpc",
            R"({"panel_static_language": [{"templateID": 1, "t_panellanguage": "抛竿"}]})");
    Start();
    // The flag is asked for by its CHS path while the language is EN, yet the blue picture must
    // show. `label` is left global because a later chunk reads its text.
    Run(R"(
        Util.SetCurrentLanguage("EN")
        local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Engine.UI.Canvas).transform
        local flag = NewImage(canvas)
        flag.transform.anchoredPosition = Engine.Vector2.New(-100, 0)
        flag.gameObject:AddComponent(Engine.UI.LocalizationSprite)
        Assets:SetImageSprite(flag, "UI/Localization/CHS/flag.png")

        label = Engine.SceneObject.New("Label", canvas):AddComponent(TextForCHS)
        label.fontSize = 40
        Util.AddLanguageHelper(label.transform, "", "", 1)
    )");
    const auto label = SceneObject::FindOfType<TextForCHS>();
    // The width checks depend on this font, because its fallbacks are what a language change
    // replaces.
    label->SetFont(PrimaryFont());
    Play();
    EXPECT_THAT(Testing::Picture().At(50, 50), IsColor(Testing::kBlue));
    // Two full-width glyphs at size 40 measure 2 * 40 = 80. Any other width shows that the Chinese
    // font is not in use yet.
    EXPECT_NE(label->WidthOf("抛竿"), 80);

    // The assert runs in the same chunk as the change, before any frame, so the old text must
    // still be there. The Play after it brings the new one.
    Run(R"(Util.SetCurrentLanguage("CHS") assert(label.text == "Cast"))");
    Play();
    EXPECT_THAT(Testing::Picture().At(50, 50), IsColor(Testing::kRed));
    EXPECT_EQ(label->GetText(), "抛竿");
    EXPECT_EQ(label->PreferredWidth(), 80);
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

// The cases share one primary font and run in order, so each list must replace the one before. KO
// follows VN to show that Dynamic-All is taken away again, and "chs" shows that codes are
// case-sensitive.
TEST_F(LocalisationTest, EachLanguageHasItsFallbackFonts) {
    AddFonts();
    m_package.Write("InAppSDF/InAppSDF-AR.asset", R"({"face": "Sans.ttf"})");
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"CHS", {"InBundleSDF-ZH_CN"}},
                                                                      {"AR", {"InAppSDF-AR", "Dynamic-All"}},
                                                                      {"VN", {"Dynamic-All"}},
                                                                      {"KO", {}},
                                                                      {"chs", {"Dynamic-All"}}};
    for (const auto& [code, expected] : cases) {
        FontMgr::Instance()->LoadFont(code);
        Step(5);
        EXPECT_EQ(Fallbacks(), expected) << code;
    }
}

TEST_F(LocalisationTest, PathsFollowTheLanguageAndTheImageTable) {
    // The types come as a string, as whole numbers and as a fraction, and one entry is no object
    // at all, so that reading the table has to cope with each.
    AddTable(R"({"type_map": {"A/two.png": {"type": "4"}, "A/old.png": {"type": 1, "replace": "old|new|rest"},
                              "A/bar.png": {"type": 2, "replace": "|b"}, "A/odd.png": {"type": 4.5}, "A/n.png": 4}})");
    // The table is not there at once. Without this wait the paths could be checked against an
    // empty one.
    ASSERT_TRUE(StepUntil(
        [] { return LocalizationConfigManager::Instance().TryGetImageConfig("A/two.png").has_value(); }));
    // Table keys leave out the language folder: A/Localization/CHS/two.png is looked up as
    // A/two.png. Type "4" gives JA the plain path but keeps a folder for CHS, while 4.5 does not
    // count as 4. For old.png, "old|new|rest" turns the name into new.png. A path without a
    // language folder stays as it is, even if the table has an entry for it.
    const std::array<const char*, 3> cases[] = {
        {"JA", "A/Localization/CHS/two.png", "A/two.png"},
        {"CHS", "A/Localization/KO/two.png", "A/Localization/CHS/two.png"},
        {"JA", "A/Localization/CHS/odd.png", "A/Localization/JA/odd.png"},
        {"JA", "A/Localization/CHS/old.png", "A/Localization/JA/new.png"},
        {"", "A/Localization/CHS/bar.png", "A/bar.png"},
        {"JA", "A/Localization/old.png", "A/Localization/old.png"},
        {"JA", "A/old.png", "A/old.png"}};
    for (const auto& [language, path, expected] : cases) {
        CGameSetting::CurLanguage = language;
        EXPECT_EQ(LocalizationSprite::GetFixedLocalizationPath(path), expected);
    }
}

TEST_F(LocalisationTest, AFailedLoadLeavesThePictureAsItWasHoweverOftenItIsTried) {
    // The sprite's placeholder path has to end at this plain picture, whereas the mesh finds its
    // texture inside the EN folder.
    AddPicture("UI/a.png");
    AddPicture("Tex/Localization/EN/sea.png");
    // The asset exists and can be opened, so the failure comes from decoding it and not from a
    // missing file.
    Testing::AddAsset("UI/broken.png", "no picture");
    Start();
    const auto object = Spawn(R"({"name": "Sign", "components": [{"type": "Image"},
        {"type": "LocalizationSprite", "SpritePath": "UI/Localization/$CURRENT_LANGUAGE$/a.png"},
        {"type": "MeshRenderer"}]})");
    // The texture is later read back from this material, so the renderer gets it before the
    // localising component loads anything.
    object->GetComponent<MeshRenderer>()->SetSharedMaterial(
        Asset::Create<Material>(Shader::Find("Engine/Unlit")));
    const auto mesh = object->AddComponent<LocalizationMeshRenderer>();
    mesh->Load("Tex/Localization/$CURRENT_LANGUAGE$/sea.png");
    const auto sprite = object->GetComponent<LocalizationSprite>();
    // The second round repeats the same failing path, so a failure remembered from the first must
    // not change the outcome either.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sprite->Load("UI/broken.png");
        mesh->Load("UI/broken.png");
        Play(2);
    }
    EXPECT_EQ(sprite->Image->GetSprite()->Name(), "a");
    // The path keeps its placeholder: neither the resolved path nor the failed one may overwrite
    // it.
    EXPECT_EQ(sprite->SpritePath, "UI/Localization/$CURRENT_LANGUAGE$/a.png");
    EXPECT_EQ(mesh->meshRender->SharedMaterial()->MainTexture()->Name(), "sea");
    // The object's pictures hold bundles open, so it has to go before the check, which then finds
    // any that a failed load kept.
    Destroy(object);
    EXPECT_TRUE(AllIsReleased());
}

TEST_F(LocalisationTest, AFittingTextTakesTheLargestSizeThatFits) {
    const auto text =
        Spawn(R"({"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [900, 32]},
        {"type": "TextForCHS", "bestFit": true, "bestFitMin": 10, "bestFitMax": 40}]})")
            ->GetComponent<TextForCHS>();
    // Four lines at size 10 already need more than 32 in height, so nothing fits and the size
    // stops at bestFitMin.
    text->SetText("a\nb\nc\nd");
    EXPECT_EQ(text->FontSize(), 10);
    text->SetText("Cast");
    EXPECT_LE(text->PreferredHeight(), 32);
    // One size larger has to overflow, which proves that the fitted size was the largest and not
    // just one that fits. At a width of 900, only the height limits "Cast".
    text->SetFontSize(text->FontSize() + 1);
    EXPECT_GT(text->PreferredHeight(), 32);
}

} // namespace
} // namespace Game
