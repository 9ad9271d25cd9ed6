#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Scenes store the numbers.
enum class ElementType {
    TRANSFORM,
    TEXT,
    TEXTMESH,
    BUTTON,
    VBUTTON,
    VSTICK,
    IMAGE,
    RAWIMAGE,
    CANVAS,
    SLIDER,
    DROPDOWN,
    GRID,
    INPUTFIELD,
    GAMEOBJECT,
};

struct UIElement {
    static void Describe(TypeBuilder<UIElement>& builder);

    ElementType type = ElementType::TRANSFORM;
    std::string name;
    Handle<Object> reference;
};

/// Describes a panel's elements for the art tools. The client only has to load the scenes that carry it.
class UIFacade final : public Behaviour {
public:
    static void Describe(TypeBuilder<UIFacade>& type);

    std::string uiName;
    std::vector<UIElement> uiElements;
};

} // namespace Game
