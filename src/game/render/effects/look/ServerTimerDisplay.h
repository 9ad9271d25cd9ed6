#pragma once

#include "engine/canvas/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// White text with a one-pixel black outline in the top left corner of the screen, for the server's time.
class ServerTimerDisplay final : public Behaviour {
public:
    void Show(bool isShow, const std::string& msg);

    std::string content;
    /// Made on the first drawing, from the skin's label.
    std::optional<UI::GuiStyle> style;
    bool bShow = false;
    /// In GUI points.
    Rect rect{20, 20, 600, 65};

private:
    void OnEnable() override;
    void OnDisable() override;

    void Draw();
};

} // namespace Game
