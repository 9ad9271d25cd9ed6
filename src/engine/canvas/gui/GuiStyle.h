#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/text/Font.h"
#include "engine/math/Color.h"

namespace Engine::UI {

/// How an immediate-mode label shows its text. Copy the skin's and change what differs.
struct GuiStyle {
    /// The default font when empty.
    Handle<Font> font;
    /// In pixels.
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    Color textColor = Color::White();
    bool wordWrap = false;
};

} // namespace Engine::UI
