#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/host/Screen.h"
#include "support/engine/EngineTest.h"

namespace Testing {

/// An engine with an overlay canvas on a screen of 400 by 300, one pixel to the unit.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        Engine::Screen::SetResolution(400, 300, false);
        m_canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }

    /// A T on a new object whose rectangle is measured from the bottom left of its parent, or of the canvas.
    template <class T>
    Engine::Handle<T> Add(Engine::Rect area, const Engine::Handle<Engine::Component>& parent = {}) {
        const auto object =
            Engine::SceneObject::Create("Element", (parent ? *parent : *m_canvas).GetTransform());
        Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(*object);
        rect.SetAnchorMin({});
        rect.SetAnchorMax({});
        rect.SetOffsetMin(area.Min());
        rect.SetOffsetMax(area.Max());
        return object->template AddComponent<T>();
    }

    Engine::Handle<Engine::UI::Canvas> m_canvas;
};

} // namespace Testing
