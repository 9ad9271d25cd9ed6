#pragma once

#include "engine/canvas/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// The measured frame rate in a small draggable window, green from 30 a second, yellow above 10 and red
/// below. Util.ShowFPS makes and switches it.
class FPSDisplay final : public Behaviour {
public:
    static void Describe(TypeBuilder<FPSDisplay>& type);

    static constexpr Color kGreen{0, 1, 0, 1};
    static constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Color kRed{1, 0, 0, 1};

    /// In GUI points; dragging the window moves it.
    Rect startRect{50, 50, 100, 80};
    bool updateColor = true;
    bool allowDrag = true;
    /// Seconds of game time between measurements.
    float frequency = 0.5f;
    /// 0 to 10.
    int nbDecimal = 1;
    bool setTargetFrameRate = false;
    int targetFrameRate = 60;
    float accum = 0;
    int frames = 0;
    Color color = Color::White();
    std::string sFPS = "?";
    std::optional<UI::GuiStyle> style;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine FPS();
    void Measure();
    void Draw();
    void DrawContent(int window);
};

} // namespace Game
