/*
 * Draws a text label with an outline in immediate mode. Show stores the text and the switch, and
 * Draw reads both each time the GUI is drawn, for as long as the component is enabled.
 */
#include "game/render/effects/look/ServerTimerDisplay.h"

#include "engine/canvas/gui/Gui.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

constexpr int kFontSize = 40;

const RegisterType<ServerTimerDisplay, Behaviour> registered("ServerTimerDisplay");

} // namespace

void ServerTimerDisplay::Show(bool isShow, const std::string& msg) {
    content = msg;
    bShow = isShow;
}

void ServerTimerDisplay::OnEnable() {
    UI::Gui::Drawing() += {this, &ServerTimerDisplay::Draw};
}

void ServerTimerDisplay::OnDisable() {
    UI::Gui::Drawing() -= {this, &ServerTimerDisplay::Draw};
}

void ServerTimerDisplay::Draw() {
    // Also keeps the style from being made until there is text to show.
    if (!bShow || content.empty())
        return;
    if (!style) {
        style = UI::Gui::LabelStyle();
        style->alignment = UI::Alignment::UpperLeft;
        style->fontSize = kFontSize;
    }
    UI::GuiStyle outline = *style;
    outline.textColor = Color::Black();
    // The outline is the same text drawn four times, one point left, right, up and down; the white
    // face goes last so that it covers their middle.
    for (const Vector2 offset : {Vector2(1, 0), Vector2(0, 1), Vector2(-1, 0), Vector2(0, -1)})
        UI::Gui::Label({rect.x + offset.x, rect.y + offset.y, rect.width, rect.height}, content, outline);
    UI::GuiStyle face = *style;
    face.textColor = Color::White();
    UI::Gui::Label(rect, content, face);
}

} // namespace Game
