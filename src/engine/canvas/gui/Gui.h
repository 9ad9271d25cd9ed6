#pragma once

#include "base/Event.h"
#include "engine/canvas/gui/GuiStyle.h"
#include "engine/math/Rect.h"

#include <functional>

/// Immediate-mode labels and windows for diagnostics, drawn over everything else once a picture's overlay is
/// done. Behaviours subscribe to Drawing() while they are enabled and call the rest inside it; outside it
/// those throw StateError.
///
/// Rectangles are in GUI points: pixels from the screen's top left corner, with y growing downwards. Inside a
/// window's content they are from the window's top left corner.
namespace Engine::UI::Gui {

/// Raised once for each picture, in the order of subscription. Exceptions are logged.
Event<void()>& Drawing();

/// Multiplies every colour drawn. Each subscriber of Drawing() starts with white, and its setting lasts for
/// the rest of its own drawing.
Color GetColor();
void SetColor(Color tint);

/// Copies of the skin's styles.
GuiStyle LabelStyle();
GuiStyle WindowStyle();

void Label(Rect rect, std::string_view text, const GuiStyle& style);

/// A box with a title, whose content draws inside it; answers where it stands now, which has moved if the
/// content called DragWindow and the pointer drags it. `id` tells windows apart from one picture to the next.
Rect Window(int id, Rect rect, const std::function<void(int id)>& content, std::string_view title);
/// Inside a window's content: the whole window can be dragged.
void DragWindow();

} // namespace Engine::UI::Gui
