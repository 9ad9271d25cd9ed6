/*
 * Checks that a mask limits its children to the opaque part of its sprite when drawn, and to its
 * rectangle for the pointer. The fixture puts a blue mask over the middle of the screen with a red
 * child larger than it, so red marks where the child shows through. Tests change the mask, step,
 * and then read pixels on the middle row or cast rays.
 */
#include "engine/canvas/Mask.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/resources/Texture2D.h"
#include "support/engine/CanvasTest.h"

namespace Engine::UI {
namespace {

constexpr Color kRed{1, 0, 0};

/// A mask of 200 by 200 at (100, 50) whose sprite is clear in its left third, over a red image that fills the
/// screen.
class MaskTest : public Testing::CanvasTest {
protected:
    MaskTest() {
        const auto texture = Asset::Create<Texture2D>(4, 2);
        // Columns 0 and 1 are clear, 2 and 3 opaque. The sprite takes columns 1 to 3, so one of
        // its three is clear: x from 100 to about 167 on the screen.
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 2; ++y)
                texture->SetPixel(x, y, x < 2 ? Color(1, 1, 1, 0) : Color::White());
        }
        texture->Apply();
        m_mask->SetSprite(Asset::Create<Sprite>(texture, Sprite::Shape{.rect = {1, 0, 3, 2}}));
        m_mask->SetColor({0, 0, 1});
        m_shape = m_mask->Owner().AddComponent<Mask>();
        const auto child = SceneObject::Create("Child", m_mask->GetTransform())->AddComponent<Image>();
        // The mask's centre is the screen's centre, so a child of 400 by 300 centred on it covers
        // the whole screen.
        child->GetRectTransform().SetSizeDelta({400, 300});
        child->SetColor(kRed);
    }

    bool RedAt(const Engine::Image& picture, int x) const {
        return Color::Distance(picture.At(x, 150).WithAlpha(1), kRed) < 0.05f;
    }

    Handle<Image> m_mask = Add<Image>({100, 50, 200, 200});
    Handle<Mask> m_shape;
};

TEST_F(MaskTest, ChildrenShowOnlyWhereTheMasksPictureIsOpaque) {
    const struct {
        float angle;
        int shown, hidden;
    } cases[] = {{0, 250, 120}, {180, 120, 250}};
    for (const auto& row : cases) {
        m_mask->GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, row.angle}));
        Step();
        const Engine::Image picture = Graphics::CaptureScreen();
        EXPECT_TRUE(RedAt(picture, row.shown)) << row.angle;
        EXPECT_FALSE(RedAt(picture, row.hidden)) << row.angle;
        for (const int outside : {50, 350})
            EXPECT_FALSE(RedAt(picture, outside)) << row.angle << " at " << outside;
    }
}

TEST_F(MaskTest, TheMaskGraphicCanBeHiddenAndThePointerIsClippedToItsRectangle) {
    Step();
    EXPECT_EQ(EventSystem::RaycastAll({250, 150}).front().object->Name(), "Child");
    // The child extends to this point, but the mask's rectangle ends at x = 300.
    const auto outside = EventSystem::RaycastAll({350, 150});
    EXPECT_TRUE(outside.empty());

    m_mask->SetColor({0, 0, 1, 1});
    // The red child would cover the mask's own colour, so it is switched off first.
    m_mask->GetTransform().Find("Child")->Owner().SetActive(false);
    Step();
    EXPECT_LT(Color::Distance(Graphics::CaptureScreen().At(250, 150).WithAlpha(1), {0, 0, 1}), 0.05f);
    m_shape->showMaskGraphic = false;
    Step();
    EXPECT_GT(Color::Distance(Graphics::CaptureScreen().At(250, 150).WithAlpha(1), {0, 0, 1}), 0.5f);
}

TEST_F(MaskTest, AMaskOfNoAreaHidesAllBelowIt) {
    // The mask shrinks to a line at x = 200, the very column tested. The child keeps its size, so
    // a mask skipped for being empty would let red through.
    m_mask->GetRectTransform().SetSizeDelta({0, 200});
    Step();
    EXPECT_FALSE(RedAt(Graphics::CaptureScreen(), 200));
    EXPECT_TRUE(EventSystem::RaycastAll({200, 150}).empty());
}

} // namespace
} // namespace Engine::UI
