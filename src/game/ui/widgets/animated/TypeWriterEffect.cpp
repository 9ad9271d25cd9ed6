/*
 * Reveals text by raising the limit on visible characters from a routine. StartEffect sets the
 * full text and launches Reveal, whose handle it keeps in m_reveal; StopEffect ends the routines
 * and lifts the limit.
 */
#include "game/ui/widgets/animated/TypeWriterEffect.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<TypeWriterEffect, Behaviour> registered("TypeWriterEffect");

constexpr double kPause = 0.1;

} // namespace

void TypeWriterEffect::Describe(TypeBuilder<TypeWriterEffect>& type) {
    type.Field<&TypeWriterEffect::Show_Text>("Show_Text").Field<&TypeWriterEffect::TotalTime>("TotalTime");
}

void TypeWriterEffect::StartEffect(const std::string& content) {
    Show_Text = content;
    if (!m_text)
        return;
    // The old routine is stopped first, or both would write the visible count of the same text.
    m_reveal.Stop();
    m_text->SetText(content);
    m_reveal = StartRoutine(Reveal(*this));
}

Routine TypeWriterEffect::Reveal(Handle<TypeWriterEffect> self) {
    const Handle<UI::Text> text = self->m_text;
    const int total = text->CharacterCount();
    // Leaves before the division by total below.
    if (total == 0)
        co_return;
    // Ten characters in 1 s give steps of 0.1 s; the loop's first step shows none.
    const double step = self->TotalTime / total;
    for (int current = 0; current <= total; ++current) {
        text->SetMaxVisibleCharacters(current);
        co_await RealSeconds(step);
    }
    co_await RealSeconds(kPause);
    // -1 lifts the limit.
    text->SetMaxVisibleCharacters(-1);
    co_await RealSeconds(step);
    co_await NextFrame();
}

void TypeWriterEffect::StopEffect() {
    StopAllRoutines();
    if (!m_text)
        return;
    m_text->SetText(Show_Text);
    m_text->SetMaxVisibleCharacters(-1);
}

} // namespace Game
