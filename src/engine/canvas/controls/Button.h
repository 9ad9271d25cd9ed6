#pragma once

#include "base/Event.h"
#include "engine/canvas/controls/Selectable.h"

namespace Engine::UI {

/// A message that a scene file binds to a button.
struct BoundMessage {
    static void Describe(TypeBuilder<BoundMessage>& type);

    Handle<SceneObject> target;
    std::string message;
    /// The argument: the object if there is one, else the value.
    Handle<SceneObject> object;
    Value value;
};

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Sends the bound messages and then raises onClick, if the button is usable. Exceptions are logged.
    void Press();

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData&) override { Press(); }

    Event<void()> onClick;
    std::vector<BoundMessage> messages;

protected:
    void OnDestroy() override { onClick.Clear(); }
};

} // namespace Engine::UI
