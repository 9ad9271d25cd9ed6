/*
 * Sorts the screen's width-to-height ratio into a class and derives from it the layout that
 * ResolutionAdapter shows. Init has to run before an adapter starts, because OnStart reads the
 * type just once.
 */
#include "game/core/resolution/ResolutionFitter.h"

#include "base/Log.h"
#include "engine/host/Screen.h"
#include "game/core/resolution/ResolutionAdapter.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

// Both follow the order of ResolutionFitType; its last class has no upper bound.
constexpr std::array kWidestRatios{0.99f, 1.3f, 1.45f, 1.65f, 1.9f, 2.01f};
constexpr std::array kNames{"UNKNOWN",       "LessThan_4_3", "Approach_4_3", "Approach_3_2",
                            "Approach_16_9", "Approach_2_1", "Greater_2_1"};

} // namespace

void ResolutionFitter::Init() {
    m_fitType = MeasureScreen();
    Log::Info(std::string("ResolutionFitType: ") + kNames[GetCurrentResolutionTypeInt()]);
    ResolutionAdapter::type =
        m_fitType < ResolutionFitType::Approach_16_9 ? e_Type_Resolution::Pad : e_Type_Resolution::Reguler;
}

ResolutionFitType ResolutionFitter::MeasureScreen() {
    // Converted before dividing: in integers 1920 / 1080 would be 1.
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // The index of the first bound not below the ratio is the class. 1920 by 1080 is 1.78, whose
    // first such bound is 1.9 at index 4, Approach_16_9; 2.22 passes them all and gives 6,
    // Greater_2_1.
    return static_cast<ResolutionFitType>(std::ranges::lower_bound(kWidestRatios, ratio) -
                                          kWidestRatios.begin());
}

} // namespace Game
