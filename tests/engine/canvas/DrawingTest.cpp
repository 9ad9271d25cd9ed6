/*
 * Renders small scenes and canvases, then reads single pixels of the captured screen to pin down
 * what is drawn where. The fixture supplies a camera with a black background and a picture with a
 * red frame and a green middle, so a pixel's colour tells which part of the picture landed on it.
 * Tests load that picture by name from the package, build their objects, capture and compare.
 * Pixels count from the lower left of a screen 400 wide and 300 high.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/SpriteRenderer.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/Light.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/CanvasTest.h"

namespace Engine::UI {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Alpha is forced to 1 on the tested colour alone, so the expected colour has to be opaque too.
MATCHER_P(IsAbout, color, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return Color::Distance(arg.WithAlpha(1), color) < 0.03f;
}

class DrawingTest : public Testing::CanvasTest {
protected:
    DrawingTest() {
        m_camera->clearFlags = CameraClearFlags::SolidColor;
        m_camera->backgroundColor = Color::Black();
        m_camera->GetTransform().SetPosition({0, 0, -2});

        Engine::Image frame(16, 16, kRed);
        // The index walks an 8 by 8 square: 0 sets pixel (4, 4) and 63 sets (11, 11). The red left
        // around it is 4 pixels wide, which is the border that the sprite file states.
        for (int i = 0; i < 64; ++i)
            frame.Set(4 + i % 8, 4 + i / 8, kGreen);
        m_package.Write("Picture.png", frame.EncodePng());
        m_package.Write("Frame.sprite", R"({"texture": "./Picture.png", "border": [4, 4, 4, 4]})");
    }

    // Member initialisers run before the constructor's body, so the body can already set the
    // camera up.
    Handle<Camera> m_camera = SceneObject::Create("Camera")->AddComponent<Camera>();
};

TEST_F(DrawingTest, ACanvasCoversALitSceneInHierarchyOrderInEitherMode) {
    SceneObject::Create("Sun")->AddComponent<Light>();
    const Handle<Renderer> cube = CreatePrimitive(Primitive::Cube)->GetComponent<Renderer>();
    cube->OwnMaterial()->SetMainTexture(Resources::Load<Sprite>("Picture")->GetTexture());
    // Captured before the canvas holds anything, as the reference for the bare cube. The point
    // lies to the right of the panel added next, which ends at x = 200.
    const Color lit = Graphics::CaptureScreen().At(220, 150).WithAlpha(1);
    EXPECT_GT(lit.g, lit.r + 0.7f) << "the middle of the cube's picture";
    const auto panel = Add<Image>({0, 100, 200, 100});
    panel->SetColor(kRed);
    // The place is relative to the panel, so on the screen this covers (0, 100) to (50, 150).
    // Half-transparent blue over red gives (0.5, 0, 0.5), as long as the child is drawn after its
    // parent.
    const auto faded = Add<Image>({0, 0, 50, 50}, panel);
    faded->SetColor(kBlue);
    faded->Owner().AddComponent<CanvasGroup>()->alpha = 0.5f;

    m_canvas->worldCamera = m_camera;
    // The camera stands 2 units from the cube's centre, so a plane 1 unit away lies in front of
    // the cube and can cover it.
    m_canvas->planeDistance = 1;
    for (const RenderMode mode : {RenderMode::Overlay, RenderMode::Camera}) {
        m_canvas->renderMode = mode;
        const Engine::Image picture = Graphics::CaptureScreen();
        EXPECT_THAT(picture.At(198, 150), IsAbout(kRed));
        EXPECT_THAT(picture.At(220, 150), IsAbout(lit));
        EXPECT_THAT(picture.At(25, 125), IsAbout(Color(0.5f, 0, 0.5f)));
        // Two pixels below the panel's lower edge at y = 100, where a panel placed slightly too
        // low would show.
        EXPECT_THAT(picture.At(25, 98), IsAbout(Color::Black()));
    }
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndFillsStopAtTheirAmount) {
    const auto sliced = Add<Image>({0, 0, 200, 100});
    // Slicing keeps the frame 4 wide. Plain stretching would make it 200 * 4 / 16 = 50 wide and
    // 100 * 4 / 16 = 25 high, and the points (20, 50) and (100, 88) would be red instead of green.
    sliced->SetSprite(Resources::Load<Sprite>("Frame"));
    sliced->SetType(ImageType::Sliced);
    const auto bar = Add<Image>({0, 100, 200, 20});
    const auto dial = Add<Image>({200, 100, 100, 100});
    for (const auto& filled : {bar, dial}) {
        filled->SetType(ImageType::Filled);
        // For the bar, 0.3 of 200 is 60, counted from the right: it is filled from x = 140,
        // between the two points tested at 142 and 138.
        filled->SetFillAmount(0.3f);
        filled->SetFillOrigin(filled == bar ? FillOrigin::Right : FillOrigin::Top);
    }
    // 0.3 of a turn is 108 degrees clockwise from the top, which ends 18 degrees below the
    // horizontal. At x = 295, 45 right of the centre (250, 150), that edge is at about y = 135, so
    // 140 is filled and 130 is not.
    dial->SetFillMethod(FillMethod::Radial360);

    const Engine::Image picture = Graphics::CaptureScreen();
    const Color white = Color::White(), black = Color::Black();
    const std::tuple<int, int, Color> expected[] = {
        {2, 50, kRed},     {20, 50, kGreen},  {100, 97, kRed},   {100, 88, kGreen}, {142, 110, white},
        {138, 110, black}, {297, 197, white}, {295, 140, white}, {295, 130, black}, {247, 190, black}};
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(picture.At(x, y), IsAbout(color)) << x << ", " << y;
}

TEST_F(DrawingTest, AnImageWhoseSpriteFailedToLoadLeavesWhatLiesBehindInView) {
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes still state the size but hold
    // no pixel data.
    m_package.Write("Cut.png", Engine::Image(16, 16, kRed).EncodePng().substr(0, 40));
    // Builds a child that spans one quarter of its parent's width through its anchors alone:
    // column 1 runs from 0.25 to 0.5, or x = 100 to 200. The sprite text brings its own leading
    // comma, so an empty string leaves the field out and the JSON stays valid.
    const auto quarter = [](int column, const std::string& sprite) {
        return R"({"name": "Quarter", "components": [{"type": "RectTransform", "anchorMin": [)" +
               std::to_string(column / 4.0) + R"(, 0], "anchorMax": [)" + std::to_string((column + 1) / 4.0) +
               R"(, 1], "sizeDelta": [0, 0]}, {"type": "Image")" + sprite + "}]}";
    };
    m_package.Write("Screen.prefab", R"({"name": "Screen", "components": [{"type": "RectTransform",
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image", "color": "#0000FF"}],
        "children": [)" + quarter(0, R"(, "sprite": "./Cut.png")") +
                                         ", " + quarter(1, R"(, "sprite": "./Gone.png")") + ", " +
                                         quarter(2, "") + ", " +
                                         quarter(3, R"(, "sprite": "./Picture.png")") + "]}");
    const auto screen = Instantiate(Resources::Load<Template>("Screen")->Root(), m_canvas->GetTransform());
    const auto cut = screen->GetTransform().Child(0).Owner().GetComponent<Image>();
    EXPECT_TRUE(cut->SpriteFailed());

    // Damaged, missing, none (a plain colour), and a sound picture.
    Engine::Image picture = Graphics::CaptureScreen();
    const Color expected[] = {kBlue, kBlue, Color::White(), kRed};
    // The sample is 5 pixels into each quarter. The sound picture, stretched to 100 wide, has a
    // red frame 25 wide there.
    for (int column = 0; column < 4; ++column)
        EXPECT_THAT(picture.At(column * 100 + 5, 150), IsAbout(expected[column])) << column;

    // A later good sprite has to clear the failure and make the image draw again.
    cut->SetSprite(Resources::Load<Sprite>("Picture"));
    EXPECT_FALSE(cut->SpriteFailed());
    picture = Graphics::CaptureScreen();
    EXPECT_THAT(picture.At(5, 150), IsAbout(kRed));
}

TEST_F(DrawingTest, OnlyTheBatchThatChangedIsMadeAgain) {
    std::vector<Handle<Image>> images;
    // Twenty images that share one sprite go into one draw call, and the label needs a second,
    // hence the 2 below.
    for (float x = 0; x < 200; x += 10) {
        images.push_back(Add<Image>({x, 0, 10, 10}));
        images.back()->SetSprite(Resources::Load<Sprite>("Picture"));
    }
    const auto label = Add<Text>({0, 100, 200, 50});
    label->SetText("0");
    const auto drawsAndUploads = [] {
        Graphics::CaptureScreen();
        return std::pair(Graphics::Stats().drawCalls, Graphics::Stats().meshUploads);
    };
    // The first capture uploads everything and its numbers are dropped; the next one shows the
    // cost of an unchanged canvas.
    drawsAndUploads();
    EXPECT_EQ(drawsAndUploads(), std::pair(2, 0));
    label->SetText("1");
    EXPECT_EQ(drawsAndUploads(), std::pair(2, 1));

    // The image's centre moves to this point, where the green middle of a 10 by 10 picture is 5
    // wide.
    images[0]->GetRectTransform().SetAnchoredPosition({305, 205});
    DestroyImmediate(images[1]->Owner());
    const Engine::Image picture = Graphics::CaptureScreen();
    EXPECT_THAT(picture.At(305, 205), IsAbout(kGreen));
    EXPECT_THAT(picture.At(15, 5), IsAbout(Color::Black()));
    // Moving the image changed the batch it is in, but its own mesh is still the first one built.
    EXPECT_EQ(images[0]->MeshVersion(), 1u);
}

TEST_F(DrawingTest, TextLandsUprightWhereItIsAligned) {
    const auto text = Add<Text>({0, 0, 400, 300});
    text->SetText("L");
    text->SetFontSize(200);
    text->SetAlignment(Alignment::LowerRight);
    const Engine::Image picture = Graphics::CaptureScreen();
    EXPECT_THAT(picture.At(380, 66), IsAbout(Color::White())) << "the foot";
    EXPECT_THAT(picture.At(323, 190), IsAbout(Color::White())) << "the stem";
    // Above the foot and right of the stem. An L that was mirrored or upside down would miss at
    // least one of these three points.
    EXPECT_THAT(picture.At(380, 190), IsAbout(Color::Black()));
}

TEST_F(DrawingTest, ASpriteStandsInTheScene) {
    const auto renderer = SceneObject::Create("Sign")->AddComponent<SpriteRenderer>();
    renderer->sprite = Resources::Load<Sprite>("Picture");
    renderer->GetTransform().SetLocalScale(Vector3::One() * 5);
    const Engine::Image picture = Graphics::CaptureScreen();
    EXPECT_THAT(picture.At(200, 150), IsAbout(kGreen));
    // Green ends halfway between the picture's centre and its edge. With the edge between 245 and
    // 256, green stops 23 to 28 pixels from the centre at x = 200.
    EXPECT_THAT(picture.At(245, 150), IsAbout(kRed));
    EXPECT_THAT(picture.At(256, 150), IsAbout(Color::Black()));
}

} // namespace
} // namespace Engine::UI
