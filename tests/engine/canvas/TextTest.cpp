/*
 * Checks how text is shaped, broken into lines, placed and turned into a mesh. The layout tests
 * take a string through ShapedText and TextLayout to placed clusters and compare character
 * indices. The others put a Text component on a canvas, change its settings and read back its
 * mesh, sizes or links, so a change has to show in the next read. Tests that need particular faces
 * copy font files from /usr/share/fonts into the fixture's package and fail where those are not
 * installed.
 */
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/TextLinks.h"

#include "base/io/Files.h"
#include "engine/assets/Resources.h"
#include "support/engine/CanvasTest.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;

class TextTest : public Testing::CanvasTest {
protected:
    static ShapedText Shape(std::string_view text) { return {text, Font::Default()->Faces()}; }

    /// The index of the first character of each line, at a size of 10.
    static std::vector<std::size_t> LineStarts(std::string_view text, float width) {
        const ShapedText shaped = Shape(text);
        std::map<float, std::size_t> byDepth;
        // Depth is the negated pen height, so the map's ascending order lists the lines from the
        // top down. The minimum is needed because a line's clusters need not come in the order of
        // their characters, as in text that runs from the right.
        for (const auto& [cluster, pen] : TextLayout(shaped, 10, 1, width).Place({}, Alignment::UpperLeft)) {
            std::size_t& first = byDepth.try_emplace(-pen.y, cluster->character).first->second;
            first = std::min(first, cluster->character);
        }
        const auto starts = byDepth | std::views::values;
        return {starts.begin(), starts.end()};
    }
};

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
    // The second line starts at character 9, the "l" of "line", so the space at 8 stays with the
    // line above.
    EXPECT_THAT(LineStarts("cast the line", 45), ElementsAre(0, 9));
    // A word with no place to break is split between letters, here two to a line.
    EXPECT_THAT(LineStarts("mmmmm", 20), ElementsAre(0, 2, 4));
    // Four characters of width 10 would fill the 40, but the full stop at index 4 may not begin a
    // line, so the break moves back to index 3. Indices count characters, not bytes.
    EXPECT_THAT(LineStarts("今天钓鱼。真好", 40), ElementsAre(0, 3))
        << "the full stop takes a character along";
    // A width of 0 forces a break wherever one is possible, which shows what cannot be parted:
    // each letter here carries two marks.
    EXPECT_THAT(LineStarts("ที่นี่", 0), ElementsAre(0, 3)) << "marks stay with their letters";
}

TEST_F(TextTest, ArabicJoinsAndRunsFromTheRightAroundANumber) {
    const ShapedText shaped = Shape("سمك 12");
    std::vector<std::size_t> leftToRight;
    for (const auto& placed : TextLayout(shaped, 10, 1, 1000).Place({}, Alignment::UpperLeft))
        leftToRight.push_back(placed.cluster->character);
    // Characters 4 and 5 are the digits. They stand leftmost but still read left to right,
    // followed by the space and then the three letters in reverse.
    EXPECT_THAT(leftToRight, ElementsAre(4, 5, 3, 2, 1, 0));
    // Inside the word the letter takes its joined form, so its glyph differs from that of the same
    // letter alone.
    EXPECT_NE(shaped.Paragraphs()[0][1].glyphs[0].id, Shape("م").Paragraphs()[0][0].glyphs[0].id);
}

TEST_F(TextTest, AShownTextTakesUpNewFallbacks) {
    m_package.Write("Latin.ttf", ReadFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"));
    m_package.Write("Main.font", R"({"face": "./Latin.ttf"})");
    const auto font = Resources::Load<Font>("Main");
    const auto text = Add<Text>({0, 0, 200, 50});
    text->SetFont(font);
    text->SetText("鱼");
    // The value is copied now, since the mesh is expected to change once the fallbacks do. The
    // only face so far is Latin and has no glyph for this character.
    const Vector2 missingGlyph = text->CurrentMesh().vertices.at(0).uv0;

    // The font is listed among its own fallbacks, so looking up faces must cope with a font that
    // leads back to itself. The text itself is not touched, yet its mesh has to follow.
    font->SetFallbacks({font, Font::Default()});
    EXPECT_NE(text->CurrentMesh().vertices.at(0).uv0, missingGlyph);
    EXPECT_EQ(text->PreferredWidth(), 24);
}

TEST_F(TextTest, ATextComesFromOneFaceWhereOneHasAllOfIt) {
    m_package.Write("Bold.ttf", ReadFile("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"));
    m_package.Write("Han.ttc", ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    m_package.Write("Han.font", R"({"face": "./Han.ttc"})");
    m_package.Write("Main.font", R"({"face": "./Bold.ttf", "fallbacks": ["./Han.font"]})");
    const FontFaces faces = Resources::Load<Font>("Main")->Faces();
    // An assertion, not an expectation, because faces[1] is indexed below.
    ASSERT_EQ(faces.size(), 2u);
    const auto facesOf = [&](std::string_view text) {
        std::set<const FontFace*> used;
        const ShapedText shaped(text, faces);
        for (const auto& cluster : shaped.Paragraphs()[0])
            used.insert(cluster.face);
        return used;
    };
    EXPECT_THAT(facesOf("11.5 kg"), ElementsAre(faces[0].get()));
    // The first face has the digits too, but not the two Han characters, so the whole text moves
    // to the second face instead of mixing the two.
    EXPECT_THAT(facesOf("11.5 千克"), ElementsAre(faces[1].get()))
        << "the digits match the glyphs beside them";
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    const auto text = Add<Text>({0, 0, 93, 100});
    text->SetText("今天钓鱼");
    // With wrapping on, the text could take two lines and a larger size, and the width alone would
    // no longer decide.
    text->SetWraps(false);
    text->SetBestFit(true);
    // The four characters are each as wide as the font size: 4 * 23 = 92 fits into 93, while 4 *
    // 24 = 96 does not.
    EXPECT_EQ(text->ShownLayout().FontSize(), 23);
}

TEST_F(TextTest, AFullAtlasLosesNoGlyphAndSparesOlderTexts) {
    const auto older = Add<Text>({0, 0, 100, 100});
    older->SetText("a");
    // Called for its effect: the older text has to have its glyph in an atlas before the large one
    // asks for room.
    older->CurrentMesh();
    const auto large = Add<Text>({0, 0, 100, 100});
    large->SetFontSize(150);
    large->SetText("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ一二三四五六七八九十百千万东南西北春"
                   "夏秋冬江河湖海鱼虾蟹船网");
    // 52 letters and 30 Han characters make 82 glyphs of four vertices each.
    EXPECT_EQ(large->CurrentMesh().vertices.size(), 82u * 4);
    Step();
    EXPECT_TRUE(older->MainTexture());
    EXPECT_NE(older->MainTexture(), large->MainTexture());
}

TEST_F(TextTest, OnlyTheFirstVisibleCharactersAreDrawnAcrossLines) {
    const auto text = Add<Text>({0, 0, 300, 100});
    text->SetText("Tide\nturns");
    EXPECT_EQ(text->CharacterCount(), 9) << "the line feed is no character";
    const struct {
        int visible;
        std::size_t quads;
    } cases[] = {{-1, 9}, {0, 0}, {3, 3}, {6, 6}, {50, 9}};
    for (const auto& row : cases) {
        text->SetMaxVisibleCharacters(row.visible);
        EXPECT_EQ(text->CurrentMesh().vertices.size(), row.quads * 4) << row.visible;
    }
    EXPECT_EQ(text->PreferredWidth(), (text->SetMaxVisibleCharacters(-1), text->PreferredWidth()));
}

TEST(TextLinks, MarkupBecomesLinksAndAnythingElseStaysAsWritten) {
    const struct {
        std::string_view text;
        std::string shown;
        std::vector<TextLink> links;
    } cases[] = {
        {"Tap <link=\"https://a\">here</link>!", "Tap here!", {{"https://a", 4, 8}}},
        {"<link=b>鱼</link> and <link='c'>cd</link>", "鱼 and cd", {{"b", 0, 1}, {"c", 6, 8}}},
        {"a <link=x>open", "a <link=x>open", {}},
        {"a <b>bold</b> </link>", "a <b>bold</b> </link>", {}},
    };
    for (const auto& row : cases) {
        const LinkedText read = ReadLinks(row.text);
        EXPECT_EQ(read.shown, row.shown) << row.text;
        EXPECT_EQ(read.links, row.links) << row.text;
    }
}

TEST_F(TextTest, ALinkIsFoundUnderAPointOnlyWhenLinksAreOn) {
    const auto text = Add<Text>({0, 0, 300, 100});
    text->SetText("Tap <link=\"notice\">here</link>\nor <link=\"board\">there</link>");
    const Rect area = text->GetRectTransform().GetRect();
    text->SetLinks(true);
    // Measured while links are on; the text then has two lines, so half its height is one line.
    const float lineHeight = text->PreferredHeight() / 2;
    const auto at = [&](std::string_view before, int line) {
        // Two units past the end of the given text lands inside the next character, and the half
        // line puts the point at mid-height. Lines count down from the top edge, as y grows
        // upwards.
        return Vector2(area.x + text->WidthOf(before) + 2, area.Max().y - lineHeight * (line + 0.5f));
    };
    text->SetLinks(false);
    EXPECT_FALSE(text->LinkAt(at("Tap <link", 0))) << "plain text shows the markup";

    text->SetLinks(true);
    // Eight characters in each line, without the markup and the line feed.
    EXPECT_EQ(text->CharacterCount(), 16);
    EXPECT_EQ(text->LinkAt(at("Tap ", 0)), "notice");
    EXPECT_EQ(text->LinkAt(at("or th", 1)), "board");
    EXPECT_FALSE(text->LinkAt(at("T", 0)));
    EXPECT_FALSE(text->LinkAt({area.x + 290, area.y + 5}));
}

TEST_F(TextTest, ABrokenFontIsLoggedByName) {
    m_package.Write("Broken.ttf", "no font at all");
    EXPECT_FALSE(Resources::Load<Font>("Broken"));
    EXPECT_TRUE(m_log.Contains("Broken.ttf"));
}

} // namespace
} // namespace Engine::UI
