/*
 * Fits text by a binary search over font sizes. InitSetting has to read the best-fit settings once
 * before ResizeForCHS switches best fit off, or the original choice would be lost.
 */
#include "game/ui/localisation/TextForCHS.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<TextForCHS, UI::Text> registered("TextForCHS");

} // namespace

void TextForCHS::SetText(std::string text) {
    UI::Text::SetText(std::move(text));
    InitSetting();
    if (oriBestFit)
        ResizeForCHS();
}

void TextForCHS::OnCreate() {
    UI::Text::OnCreate();
    InitSetting();
}

void TextForCHS::InitSetting() {
    if (std::exchange(inited, true))
        return;
    oriBestFit = BestFit();
    oriBestFitMin = BestFitMin();
    oriBestFitMax = BestFitMax();
}

void TextForCHS::ResizeForCHS() {
    SetBestFit(false);
    const float height = GetRectTransform().GetRect().height;
    int low = oriBestFitMin;
    for (int high = oriBestFitMax; low < high;) {
        // Rounds up so that the range shrinks: from 10 and 11 it tries 11, where 10 would repeat
        // forever once it fits.
        const int middle = (low + high + 1) / 2;
        SetFontSize(middle);
        if (PreferredHeight() <= height)
            low = middle;
        else
            high = middle - 1;
    }
    SetFontSize(low);
}

} // namespace Game
