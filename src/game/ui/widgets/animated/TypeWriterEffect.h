#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// Reveals its text a character at a time over TotalTime seconds of real time. A new StartEffect ends the
/// reveal under way and begins its own from the first character.
class TypeWriterEffect : public Behaviour {
public:
    static void Describe(TypeBuilder<TypeWriterEffect>& type);

    static inline bool isSupport = true;

    void StartEffect(const std::string& content);
    /// Shows the whole text at once.
    void StopEffect();

    /// The text of the same object, found at creation.
    Handle<UI::Text> m_text;
    std::string Show_Text;
    float TotalTime = 1;

private:
    void OnCreate() override { m_text = Owner().GetComponent<UI::Text>(); }

    static Routine Reveal(Handle<TypeWriterEffect> self);

    RoutineHandle m_reveal;
};

} // namespace Game
