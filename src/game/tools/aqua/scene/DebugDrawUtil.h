#pragma once

#include "game/tools/aqua/scene/GizmoShape.h"

namespace Game::Tools::AquaEditor {

/// Texts over the editor's view. Like every gizmo here, a text is handed back as a shape for whoever draws.
struct DebugDrawUtil {
    /// White unless a colour is given.
    static GizmoShape DrawString(std::string text, Vector3 worldPos, Color color = Color(1, 1, 1, 1)) {
        return {.kind = GizmoShape::Kind::Text, .color = color, .from = worldPos, .text = std::move(text)};
    }
};

} // namespace Game::Tools::AquaEditor
