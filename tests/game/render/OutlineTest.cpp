/*
 * Draws a white square with a red outline and reads single pixels to see where the outline lies.
 * The fixture registers the render feature, puts the square into layer 0 and sets that layer's
 * look; the tests then flip switches, change the mode or destroy the square. The last test needs
 * no picture and looks at how layers are made, filled and emptied.
 */
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/resources/Texture2D.h"
#include "game/render/outline/OutlineFeature.h"
#include "game/render/outline/OutlineUtil.h"
#include "support/engine/RenderTest.h"

using namespace Game;
using namespace Testing;

namespace {

class Outline : public RenderTest {
protected:
    /// A white square from pixel 22 to 41, with a red outline 4 wide.
    Handle<MeshRenderer> AddOutlinedSquare() {
        // The feature has to exist before an object is added, because without one the call leaves
        // no layer behind.
        RenderPipeline::AddFeature(std::make_unique<OutlineFeature>());
        AddPixelCamera();
        const auto square = AddSquare({32, 32, 0}, 20, kWhite);
        OutlineUtil::AddOutlineObjectToLayer(0, square->Owner());
        OutlineUtil::SetOutlineLayerParam(0, kRed, 4, 1, 0.5f);
        OutlineUtil::SetEnable(true);
        return square;
    }
};

TEST_F(Outline, SurroundsAnObjectWhileBothSwitchesAreOn) {
    const auto square = AddOutlinedSquare();
    const Image picture = Picture();
    // The square spans 22 to 41, so an outline 4 wide takes 18 to 21 and 42 to 45. Both sides of
    // these borders are sampled, along x and along y.
    for (const auto& [x, color] :
         {std::pair(17, kBlack), {18, kRed}, {21, kRed}, {22, kWhite}, {45, kRed}, {46, kBlack}}) {
        EXPECT_THAT(picture.At(x, 32), IsColor(color)) << x;
        EXPECT_THAT(picture.At(32, x), IsColor(color)) << x;
    }

    // Each switch is turned off alone and then restored, so either one must be enough to remove
    // the outline.
    for (bool* on : {&OutlineFeature::IsEnable, &OutlineFeature::Instance->isActive}) {
        *on = false;
        EXPECT_THAT(Picture().At(20, 32), IsColor(kBlack));
        *on = true;
    }
    DestroyImmediate(square->Owner());
    EXPECT_THAT(Picture().At(20, 32), IsColor(kBlack));
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Outline, ItsModesBlurItAndFollowWhatIsVisible) {
    const auto square = AddOutlinedSquare();
    // This square covers pixels 32 to 63 in front of the white one, leaving 22 to 31 of that
    // visible.
    AddSquare({48, 32, -1}, 32, kBlue);
    Image leftHalfClear(2, 1, kWhite);
    leftHalfClear.Set(0, 0, kWhite.WithAlpha(0));
    square->SharedMaterial()->SetMainTexture(Asset::Create<Texture2D>(leftHalfClear));

    using enum OutlineRenderMode;
    // With depth testing the outline surrounds only the visible part, so 33 is red and 43 stays
    // blue. With alpha testing the clear left half does not count: the outline starts at 28, left
    // of the opaque half, so 20 is black and 30 red.
    const std::tuple<OutlineRenderMode, int, Color> cases[] = {
        {None, 43, kRed},         {Blurred, 19, kRed / 2},    {DepthTesting, 43, kBlue},
        {DepthTesting, 33, kRed}, {DepthTesting, 27, kWhite}, {AlphaTesting, 20, kBlack},
        {AlphaTesting, 30, kRed},
    };
    for (const auto& [mode, x, color] : cases) {
        OutlineUtil::SetOutlineLayerParam(0, mode);
        EXPECT_THAT(Picture().At(x, 32), IsColor(color)) << static_cast<int>(mode) << " at " << x;
    }
}

TEST_F(Outline, LayersComeIntoBeingByTheirIndexOnceThereIsAFeature) {
    const auto object = SceneObject::Create("Fish");
    OutlineUtil::AddOutlineObjectToLayer(3, object);
    EXPECT_FALSE(OutlineUtil::GetOutlineLayer(0));

    const OutlineFeature feature;
    // Index 3 creates layers 0 to 3, the repeated object is held once, and -1 is ignored without
    // an error.
    for (int index : {3, 3, -1})
        OutlineUtil::AddOutlineObjectToLayer(index, object);
    EXPECT_EQ(feature.layers->Count(), 4);
    EXPECT_EQ(OutlineUtil::GetOutlineLayer(3)->Objects().size(), 1u);
    EXPECT_THROW(OutlineUtil::GetOutlineLayer(INT32_MAX), RangeError);

    // Clearing empties the layers but keeps them.
    OutlineUtil::LayerCollectionClearLayerContent();
    EXPECT_EQ(feature.layers->Count(), 4);
    EXPECT_TRUE(OutlineUtil::GetOutlineLayer(3)->Objects().empty());
}

} // namespace
