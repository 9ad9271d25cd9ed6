/*
 * Checks that canvases are ordered from back to front by their layer's place in a global list, and
 * by sorting order within a layer. Tests create canvases, change the list and read the order
 * again.
 */
#include "engine/canvas/SortingLayers.h"

#include "engine/canvas/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;

class SortingLayersTest : public Testing::EngineTest {
protected:
    // The list outlives a test, so it is reset for the next one.
    ~SortingLayersTest() override { SortingLayers::Set({}); }

    Handle<Canvas> Make(const std::string& name, const std::string& layer, int order) {
        const auto canvas = SceneObject::Create(name)->AddComponent<Canvas>();
        canvas->sortingLayerName = layer;
        canvas->sortingOrder = order;
        return canvas;
    }

    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const Canvas* canvas : Canvas::BackToFront())
            names.push_back(canvas->Name());
        return names;
    }
};

TEST_F(SortingLayersTest, LayersCountBeforeTheSortingOrder) {
    Make("Hud", "Default", 5);
    Make("Notice", "Popup", 0);
    Make("Dialog", "Default", 10);
    Make("Plain", "Default", 0);
    EXPECT_THAT(Order(), ElementsAre("Plain", "Hud", "Dialog", "Notice")) << "an unlisted layer goes on top";

    // Popup is now listed first, so its canvas goes to the back, although Plain has the same order
    // of 0.
    SortingLayers::Set({"Popup", "Default"});
    EXPECT_THAT(Order(), ElementsAre("Notice", "Plain", "Hud", "Dialog"));
    EXPECT_THAT(SortingLayers::Names(), ElementsAre("Popup", "Default"));
    SortingLayers::Set({"Back"});
    // A list without Default gets it added at the front.
    EXPECT_THAT(SortingLayers::Names(), ElementsAre("Default", "Back"));
}

} // namespace
} // namespace Engine::UI
