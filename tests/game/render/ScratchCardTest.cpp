/*
 * Drives a scratch card through its pointer handlers and checks the mask it draws, the events it
 * raises and the share it reports as scratched. The fixture defines the drawing layer and builds a
 * card whose points map directly to screen pixels; tests then press, drag and release, and read
 * the mask texture back. Event callbacks append words to one string, so a single comparison covers
 * both which events came and in what order.
 */
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/RenderTexture.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "engine/scene/Layers.h"
#include "game/render/scratch/QuarlScratchCard.h"
#include "game/render/screen/RainDrop.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"

using namespace Game;
using namespace Testing;

namespace {

constexpr int kLayer = 8;

/// A card that covers the whole 64 by 64 screen of an overlay canvas, so that a screen pixel over 64 is its
/// card point, with a square white brush.
class ScratchCard : public RenderTest {
protected:
    // The layer table is shared beyond one test, so the name is defined before a card is made and
    // taken back by the destructor.
    ScratchCard() { Layers::Define(std::string(QuarlScratchCard::DRAW_LAYER_NAME), kLayer); }

    ~ScratchCard() override { Layers::Define("", kLayer); }

    Handle<QuarlScratchCard> MakeCard(bool withMaterial = true) {
        const auto canvas = SceneObject::Create("Canvas")->AddComponent<UI::Canvas>();
        const auto object = SceneObject::Create("Card", canvas->GetTransform());
        // Kept inactive while it is assembled, so the card wakes with its rectangle, image, brush
        // and strength in place.
        object->SetActive(false);
        UI::RectTransform& rect = UI::RectTransform::Of(*object);
        rect.SetAnchorMin({});
        rect.SetAnchorMax({});
        // With both anchors at the corner, the offsets are plain pixels and the card spans 0 to 64
        // on each side.
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({64, 64});
        const auto image = object->AddComponent<UI::RawImage>();
        if (withMaterial)
            image->material = Asset::Create<Material>(BuiltIn::GetShader("Engine/Sprite"));
        const auto card = object->AddComponent<QuarlScratchCard>();
        card->brushTexture = Asset::Create<Texture2D>(Image(4, 4, kWhite));
        card->eraserStrength = 1;
        object->SetActive(true);
        // Subscribed after activation, so the record covers what happens from here on.
        card->OnScratchBegin += [this] { m_events += "begin "; };
        card->OnScratchEnd += [this] { m_events += "end "; };
        card->OnScratchComplete += [this] { m_events += "complete "; };
        return card;
    }

    // Takes a card point from 0 to 1 and turns it into screen pixels: 0.25 becomes 16. The handler
    // is called directly, without the canvas looking for a target under the pointer.
    static void Press(QuarlScratchCard& card, Vector2 point,
                      UI::PointerButton button = UI::PointerButton::Left) {
        UI::PointerEvent event;
        event.button = button;
        event.position = point * 64.0f;
        card.OnPointerDown(event);
    }

    static void Drag(QuarlScratchCard& card, Vector2 point,
                     UI::PointerButton button = UI::PointerButton::Left) {
        UI::PointerEvent event;
        event.button = button;
        event.position = point * 64.0f;
        card.OnDrag(event);
    }

    static void Release(QuarlScratchCard& card, UI::PointerButton button = UI::PointerButton::Left) {
        UI::PointerEvent event;
        event.button = button;
        card.OnPointerUp(event);
    }

    static bool Lit(const QuarlScratchCard& card, int x, int y) {
        return card.ScratchTexture()->ReadPixels().At(x, y).r > 0.5f;
    }

    std::string m_events;
};

TEST_F(ScratchCard, ADabLightsTheMaskUnderTheFinger) {
    const auto card = MakeCard();
    // The mask starts dark, so the light found later comes from the press.
    EXPECT_FALSE(Lit(*card, 16, 48));
    EXPECT_EQ(card->_rawImage->texture, card->ScratchTexture());

    Press(*card, {0.25f, 0.75f});
    EXPECT_TRUE(Lit(*card, 16, 48));
    // The dark pixels catch a wrong mapping: (48, 16) would light if the axes were swapped, (16,
    // 16) if the picture were upside down.
    EXPECT_FALSE(Lit(*card, 48, 16));
    EXPECT_FALSE(Lit(*card, 16, 16));
    // Letting go ends the stroke even though the button differs from the one that began it.
    Release(*card, UI::PointerButton::Right);
    EXPECT_EQ(m_events, "begin end ");
    EXPECT_LT(card->ScratchPercentage(), 0.01f) << "the dab lies at the sampled centre's corner";
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(ScratchCard, ADestroyedCardLeavesItsImageShowingNoPooledTarget) {
    const auto card = MakeCard();
    // Only the card component is destroyed; the image on the same object lives on and is checked
    // through this handle.
    const Handle<UI::RawImage> image = card->_rawImage;
    const RenderTexture::Description size{.width = 64, .height = 64};
    DestroyImmediate(card);
    EXPECT_FALSE(image->texture);
    // A request of the same size may be handed the target the card just returned to the pool. An
    // image still holding it would then show someone else's picture.
    const auto othersTarget = RenderTexture::GetTemporary(size);
    EXPECT_NE(image->texture, othersTarget);
    RenderTexture::ReleaseTemporary(othersTarget);
}

TEST_F(ScratchCard, AFastStrokeIsFilledWithDabsAndASlowOneGetsOne) {
    const auto card = MakeCard();
    Press(*card, {0.2f, 0.5f});
    // The stroke covers 0.5 of the card and gets dabs at 0.2, 0.45 and 0.7, which is near columns
    // 13, 29 and 45. Columns 21 and 37 lie midway between dabs and stay dark.
    Drag(*card, {0.7f, 0.5f});
    for (const auto& [x, lit] : {std::pair(13, true), {29, true}, {45, true}, {21, false}, {37, false}})
        EXPECT_EQ(Lit(*card, x, 32), lit) << x;

    Drag(*card, {0.7f, 0.6f});
    EXPECT_TRUE(Lit(*card, 45, 38));
    EXPECT_FALSE(Lit(*card, 45, 35)) << "a step of 0.1 draws only at its end";
    // Dragging with the right button draws nothing.
    Drag(*card, {0.2f, 0.2f}, UI::PointerButton::Right);
    EXPECT_FALSE(Lit(*card, 13, 13));
}

TEST_F(ScratchCard, CompletesAtItsShareOfTheSampledCentre) {
    const auto card = MakeCard();
    // The sampled centre is 32 by 32, or 1024 pixels. 716 of them are 0.6992 and 717 are 0.7002,
    // so the two cases lie on either side of a share of 0.7.
    for (const auto& [scratched, complete] : {std::pair(716, false), {717, true}}) {
        card->ResetScratchCard();
        m_events.clear();
        Image mask(64, 64, Color(0, 0, 0, 0));
        // Fills the centre row by row from (16, 16), so the number of lit pixels is exact.
        for (int i = 0; i < scratched; ++i)
            mask.Set(16 + i % 32, 16 + i / 32, kWhite);
        Graphics::Blit(*Asset::Create<Texture2D>(mask), *card->ScratchTexture());

        // This dab falls near pixel 1, outside the centre, and adds nothing to the count. The
        // stroke is needed because the share is checked when it ends.
        Press(*card, {0.02f, 0.02f});
        Release(*card);
        // One pixel is worth about 0.001, so this tolerance demands the exact count.
        EXPECT_NEAR(card->ScratchPercentage(), scratched / 1024.0f, 1e-6f);
        EXPECT_EQ(m_events, complete ? "begin end complete " : "begin end ") << scratched;
    }
    // Resetting clears the share and the mask alike, and no working texture is left over.
    card->ResetScratchCard();
    EXPECT_EQ(card->ScratchPercentage(), 0);
    EXPECT_FALSE(Lit(*card, 32, 32));
    EXPECT_FALSE(card->_savingTexture);
}

TEST_F(ScratchCard, RainOnTheScreenDoesNotReachTheMask) {
    std::filesystem::create_directory_symlink(SourcePath("sample/package/Rendering"),
                                              m_package / "Rendering");
    m_package.Write("Config/test.renderer", R"({"features": [{"type": "RainDrop", "settings": {
        "rainMaterial": "../Rendering/RainDrop.mat", "blurMaterial": "../Rendering/Blur.mat"}}]})");
    const auto renderer = Resources::Package().Load<RendererData>("Config/test.renderer");
    RenderPipeline::SetRenderer(renderer);
    AddPixelCamera();
    const auto card = MakeCard();
    std::vector<std::string> masks;
    for (const bool raining : {false, true}) {
        // Both rounds start from an empty mask and make the same dab, so rain is the one
        // difference and the bytes must agree.
        renderer->Find<RainDrop>()->isActive = raining;
        card->ResetScratchCard();
        Picture();
        Press(*card, {0.5f, 0.5f});
        Release(*card);
        masks.push_back(card->ScratchTexture()->ReadPixels().Bytes());
    }
    EXPECT_EQ(masks[0], masks[1]);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(ScratchCard, WithoutItsLayerOrMaterialItSaysSoAndDrawsWhatItCan) {
    {
        const auto card = MakeCard(false);
        EXPECT_THAT(m_log.Errors(),
                    testing::ElementsAre(testing::HasSubstr("Scratch card material not set!")));
        // A missing material is reported when the card wakes, yet the mask is still drawn.
        Press(*card, {0.5f, 0.5f});
        EXPECT_TRUE(Lit(*card, 32, 32));
    }
    Layers::Define("", kLayer);
    // The press on the first card left its own event in the record.
    m_events.clear();
    const auto card = MakeCard();
    // The log still holds the first card's error, so the newest entry is the one to look at.
    EXPECT_THAT(m_log.Errors().back(), testing::HasSubstr("请先创建名为ScratchCard的图层"));
    Press(*card, {0.5f, 0.5f});
    Release(*card);
    // Without the layer the dab does not reach the mask, but the stroke still raises its events.
    EXPECT_FALSE(Lit(*card, 32, 32));
    EXPECT_EQ(m_events, "begin end ");

    card->isEnableDrawing = false;
    Press(*card, {0.5f, 0.5f});
    Release(*card);
    // The record was not cleared, so an unchanged string means that switching drawing off silences
    // the events too.
    EXPECT_EQ(m_events, "begin end ");
}

} // namespace
