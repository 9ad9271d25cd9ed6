#pragma once

#include "engine/canvas/text/Text.h"
#include "game/core/Prelude.h"

namespace Game {

/// A text that, if it is created with best fit on, does that fitting itself: each new text gets the largest
/// font size within the bounds whose height fits, or else the smallest.
class TextForCHS final : public UI::Text {
public:
    void SetText(std::string text) override;

private:
    void OnCreate() override;

    void InitSetting();
    void ResizeForCHS();

    bool oriBestFit = false;
    int oriBestFitMin = 0;
    int oriBestFitMax = 0;
    bool inited = false;
};

} // namespace Game
