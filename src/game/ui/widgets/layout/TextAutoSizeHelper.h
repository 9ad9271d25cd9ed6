#pragma once

#include "base/Event.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine::UI {
class SizeFitter;
class StackLayout;
class Text;
} // namespace Engine::UI

namespace Game {

/// Lets a text grow with its words until it would be wider than `maxLength`, then holds it at that width and
/// shrinks its letters to fit.
class TextAutoSizeHelper : public Behaviour {
public:
    static void Describe(TypeBuilder<TextAutoSizeHelper>& type);

    void EnableAutoSize(bool enable);

    Event<void()> onTextChanged;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { onTextChanged.Clear(); }
    void OnChanged();

    Handle<UI::Text> _text;
    std::string _previousText;
    Handle<UI::RectTransform> _rectTransform;
    Handle<UI::SizeFitter> _contentSizeFitter;
    int autoSizeMin = 10;
    int autoSizeMax = 40;
    int fontSize = 24;
    float maxLength = 0;
    Handle<UI::StackLayout> horizontalLayoutGroup;
};

} // namespace Game
