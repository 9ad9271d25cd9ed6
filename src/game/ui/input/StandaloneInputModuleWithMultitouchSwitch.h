#pragma once

#include "engine/canvas/events/InputModule.h"
#include "engine/input/Key.h"
#include "game/core/Prelude.h"

namespace Game {

/// The input module of the game's scenes: touches, the mouse and keyboard navigation. Unless multitouch is on
/// it looks at the frame's first touch only, so a second finger presses, drags and clicks nothing.
class StandaloneInputModuleWithMultitouchSwitch : public UI::InputModule {
public:
    enum class InputMode { Mouse, Buttons };

    static void Describe(TypeBuilder<StandaloneInputModuleWithMultitouchSwitch>& type);

    /// Whether the module of the current event system hands out the events of every finger, so that a
    /// handler may hear several at once.
    static bool IsMultitouchOn();

    InputMode inputMode() const { return InputMode::Mouse; }
    /// Another name for forceModuleActive.
    bool allowActivationOnMobileDevice() const { return forceModuleActive; }
    void SetAllowActivationOnMobileDevice(bool allow) { forceModuleActive = allow; }

    /// What was under the mouse when it was last looked at.
    Handle<SceneObject> CurrentFocusedObject() const { return m_focusedObject; }

    void UpdateModule() override;
    bool IsModuleSupported() const override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void Process() override;

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    /// A held direction repeats after the delay, in seconds, and then at this rate.
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;
    bool m_EnableMultitouch = false;

private:
    bool IgnoresInput() const;

    void ProcessTouches();
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    Pointer ProcessMouseButton(UI::PointerButton button, Key key);

    void BeginPress(UI::PointerEvent& pointer);
    void Press(const Pointer& pointer);
    void Release(const Pointer& pointer, Handle<SceneObject> hoverAfter);

    /// These answer whether the selected object used the event.
    bool SendUpdate();
    bool SendMove();
    void SendSubmitAndCancel();

    double m_lastMoveTime = 0;
    Vector2 m_lastMove;
    int m_consecutiveMoves = 0;
    Vector2 m_mousePosition;
    Vector2 m_lastMousePosition;
    Handle<SceneObject> m_focusedObject;
    /// The last that pressed or released.
    Pointer m_lastPointer;
};

} // namespace Game
