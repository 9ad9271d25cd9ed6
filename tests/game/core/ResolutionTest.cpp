/*
 * Sets one screen size after another and checks the fit type, the layout and the camera position
 * that follow from it.
 */
#include "engine/host/Screen.h"
#include "game/core/resolution/ResolutionAdapter.h"
#include "game/core/resolution/ResolutionFitter.h"
#include "game/core/resolution/ResolutionUpdateCamera.h"
#include "support/engine/EngineTest.h"

namespace Game {
namespace {

using ResolutionTest = Testing::EngineTest;

Vector3 PlaceCamera(Vector3 greater, Vector3 smaller) {
    const auto object = SceneObject::Create("Camera");
    // The camera is placed when its object becomes active, so the object stays off until both
    // positions are set.
    object->SetActive(false);
    const auto camera = object->AddComponent<ResolutionUpdateCamera>();
    camera->Pos_Greater = greater;
    camera->Pos_Smaller = smaller;
    object->SetActive(true);
    return object->GetTransform().LocalPosition();
}

TEST_F(ResolutionTest, TheScreensShapeDecidesClassLayoutAndCamera) {
    // The order matters, since the expected type number is counted up from 0 along the list. The
    // pair 1650 and 1651 by 1000 marks the edge between two classes, and also the one between Pad
    // and Reguler: a ratio of 1.65 still belongs to the narrower side.
    const std::tuple<int, int, std::string, bool> cases[] = {
        {1080, 1920, "UNKNOWN", false},      {1000, 1000, "LessThan_4_3", false},
        {2048, 1536, "Approach_4_3", false}, {1650, 1000, "Approach_3_2", false},
        {1651, 1000, "Approach_16_9", true}, {2010, 1000, "Approach_2_1", true},
        {2340, 1080, "Greater_2_1", true},
    };
    int fitType = 0;
    for (const auto& [width, height, name, isWide] : cases) {
        SCOPED_TRACE(name);
        Screen::SetResolution(width, height, false);
        ResolutionFitter::Init();
        EXPECT_EQ(ResolutionFitter::GetCurrentResolutionTypeInt(), fitType++);
        EXPECT_EQ(m_log.Lines().back(), "ResolutionFitType: " + name);
        EXPECT_EQ(ResolutionAdapter::type, isWide ? e_Type_Resolution::Reguler : e_Type_Resolution::Pad);
        EXPECT_EQ(PlaceCamera({1, 0, 0}, {2, 0, 0}).x, isWide ? 1 : 2);
    }
}

} // namespace
} // namespace Game
