/*
 * Averages the per-frame rate over an interval and draws the result in a window. Each update adds
 * to a sum and a frame count; a routine begun at start turns them into text and colour and clears
 * them. The drawing callback, subscribed only while the component is enabled, shows the last
 * result.
 */
#include "game/core/diagnostics/FPSDisplay.h"

#include <cmath>
#include <limits>

#include "base/text/Format.h"
#include "engine/canvas/gui/Gui.h"
#include "engine/host/Application.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

constexpr int kFontSize = 20;

const RegisterType<FPSDisplay, Behaviour> registered("FPSDisplay");

} // namespace

void FPSDisplay::Describe(TypeBuilder<FPSDisplay>& type) {
    type.Field<&FPSDisplay::startRect>("startRect")
        .Field<&FPSDisplay::updateColor>("updateColor")
        .Field<&FPSDisplay::allowDrag>("allowDrag")
        .Field<&FPSDisplay::frequency>("frequency")
        .Field<&FPSDisplay::nbDecimal>("nbDecimal")
        .Field<&FPSDisplay::setTargetFrameRate>("setTargetFrameRate")
        .Field<&FPSDisplay::targetFrameRate>("targetFrameRate");
}

void FPSDisplay::OnStart() {
    if (setTargetFrameRate)
        Application::SetTargetFrameRate(targetFrameRate);
    StartRoutine(FPS());
}

void FPSDisplay::OnEnable() {
    UI::Gui::Drawing() += {this, &FPSDisplay::Draw};
}

void FPSDisplay::OnDisable() {
    UI::Gui::Drawing() -= {this, &FPSDisplay::Draw};
}

void FPSDisplay::OnUpdate() {
    // With scale 1 and a delta of 0.02 a frame adds 50; two frames adding 50 and 100 are later
    // averaged to 75.
    accum += Time::Scale() / Time::Delta();
    ++frames;
}

Routine FPSDisplay::FPS() {
    for (;;) {
        Measure();
        co_await Seconds(frequency);
    }
}

void FPSDisplay::Measure() {
    // Before any frame is counted this is 0 / 0, whose text stands until the next measurement.
    float fps = accum / static_cast<float>(frames);
    // The quotient's NaN carries a sign bit on this hardware; the overlay shows it plainly as "nan".
    if (std::isnan(fps))
        fps = std::numeric_limits<float>::quiet_NaN();
    // The inner call builds the pattern: nbDecimal 1 gives "{0:F1}", and a value outside 0 to 10
    // is clamped first.
    sFPS = Format(Format("{{0:F{0}}}", std::clamp(nbDecimal, 0, 10)), fps);
    // NaN fails both comparisons, so without its own test it would end up red. Exactly 30 is
    // green, exactly 10 red.
    if (fps >= 30 || std::isnan(fps))
        color = kGreen;
    else
        color = fps > 10 ? kYellow : kRed;
    accum = 0;
    frames = 0;
}

void FPSDisplay::Draw() {
    if (!style) {
        style = UI::Gui::LabelStyle();
        style->textColor = Color::White();
        style->alignment = UI::Alignment::MiddleCenter;
        style->fontSize = kFontSize;
    }
    UI::Gui::SetColor(updateColor ? color : Color::White());
    // The returned rectangle is kept, so a drag carries over to the next draw.
    startRect = UI::Gui::Window(
        0, startRect, [this](int window) { DrawContent(window); }, "?");
}

void FPSDisplay::DrawContent(int) {
    UI::Gui::Label({0, 0, startRect.width, startRect.height}, sFPS + " FPS", *style);
    if (allowDrag)
        UI::Gui::DragWindow();
}

} // namespace Game
