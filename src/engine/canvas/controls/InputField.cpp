/*
 * Edits one line of text and shows the part of it that fits. The text is kept as UTF-32, so that
 * the caret and the limit count code points. Selecting the field begins an edit; keystrokes then
 * go through Accepted or ApplyKey into Change, which sets text and caret together and raises
 * onValueChanged. Deselecting, disabling, Return and Escape end the edit through EndEdit.
 * OnLateUpdate brings the text component and the caret mark up to date.
 */
#include "engine/canvas/controls/InputField.h"

#include "base/Log.h"
#include "base/text/Unicode.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

const RegisterType<InputField, Selectable> registered("InputField");

} // namespace

std::vector<EnumName> EnumNames(ContentType) {
    using enum ContentType;
    return {{"Standard", Standard}, {"Digits", Digits}, {"Password", Password}};
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Field<&InputField::textComponent>("textComponent")
        .Field<&InputField::placeholder>("placeholder")
        .Field<&InputField::characterLimit>("characterLimit")
        .Field<&InputField::contentType>("contentType")
        .Property<&InputField::GetText, &InputField::StoreText>("text");
}

std::string InputField::GetText() const {
    return ToUtf8(m_text);
}

// Text that is the same after filtering leaves the caret where it is; other text puts it at the
// end.
void InputField::SetText(const std::string& text) {
    const std::u32string accepted = Accepted(text, 0);
    Change(accepted, accepted == m_text ? m_caret : accepted.size());
}

// For the described property: it filters like SetText but raises no event.
void InputField::StoreText(const std::string& text) {
    m_text = Accepted(text, 0);
    m_caret = m_text.size();
}

void InputField::BeginEdit() {
    if (m_editing || !IsUsable())
        return;
    // Selecting ends another field's edit, and comes back here through OnSelect.
    Select();
    m_editing = true;
    m_textBeforeEdit = m_text;
    // The same text again, so this only moves the caret to the end and restarts its blinking,
    // without an event.
    Change(m_text, m_text.size());
    Input::SetTextEntryWanted(true);
}

void InputField::EndEdit() {
    // The flag falls before anything else happens, so that several causes at once, or a handler
    // that leads back here, end the edit and raise onEndEdit just once.
    if (!std::exchange(m_editing, false))
        return;
    Input::SetTextEntryWanted(false);
    if (const Handle<Graphic> mark = std::exchange(m_caretMark, nullptr))
        Destroy(mark->Owner());
    RaiseGuarded(onEndEdit, GetText());
}

void InputField::OnPointerClick(PointerEvent& event) {
    if (event.button != PointerButton::Left)
        return;
    // Comes before the caret is placed, because beginning an edit moves the caret to the end. It
    // may also refuse, if the field is not usable.
    BeginEdit();
    if (!m_editing || !textComponent || !event.hit.canvas)
        return;
    if (const auto point = event.hit.canvas->ScreenToLocal(textComponent->GetTransform(), event.position))
        MoveCaretTo(*point);
}

void InputField::OnSelect(EventData& event) {
    Selectable::OnSelect(event);
    BeginEdit();
}

void InputField::OnDeselect(EventData& event) {
    Selectable::OnDeselect(event);
    EndEdit();
}

void InputField::OnUpdateSelected(EventData& event) {
    // The keys are the field's, also the one that ends the edit, and must not navigate or submit as well.
    event.used |= m_editing;
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        // Asked for each stroke, since a key or a handler may end the edit midway; the strokes
        // after that are dropped.
        if (!m_editing)
            break;
        // Text comes before the key. A stroke counts as a key when nothing of its text is
        // accepted, as with a control character, a letter in a Digits field or a full field.
        if (const std::u32string typed = Accepted(stroke.text, m_text.size()); !typed.empty())
            Change(std::u32string(m_text).insert(m_caret, typed), m_caret + typed.size());
        else
            ApplyKey(stroke.key);
    }
}

void InputField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    onValueChanged.Clear();
    onEndEdit.Clear();
}

void InputField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    // Catches a field that became unusable during an edit without being disabled or deselected.
    if (m_editing && !IsUsable())
        EndEdit();
    if (placeholder && placeholder->IsEnabled() != m_text.empty())
        placeholder->SetEnabled(m_text.empty());
    // The text goes first, because it settles m_firstShown, from which the caret's place is
    // counted.
    if (textComponent)
        ShowText();
    if (textComponent && m_editing)
        ShowCaret();
}

// Filters first, so that refused characters do not use up the limit. With a limit of 10 and 8
// characters present, "abcd" is cut to "ab". The inner minimum keeps the unsigned difference from
// wrapping when the text is already over the limit. A limit of 0 or less means none.
std::u32string InputField::Accepted(std::string_view text, std::size_t lengthSoFar) const {
    std::u32string accepted = ToUtf32(text);
    std::erase_if(accepted, [this](char32_t c) {
        return contentType == ContentType::Digits ? c < '0' || c > '9' : c < ' ' || c == 127;
    });
    if (const auto limit = static_cast<std::size_t>(characterLimit); characterLimit > 0)
        accepted.resize(std::min(accepted.size(), limit - std::min(limit, lengthSoFar)));
    return accepted;
}

// Callers may pass a caret beyond the end, as the Right key does; it is held to the text's length.
// A caret that only moves raises no event, and the event comes last, so that handlers find the new
// text and caret in place.
void InputField::Change(std::u32string text, std::size_t caret) {
    m_caret = std::min(caret, text.size());
    m_caretMovedAt = Time::UnscaledNow();
    if (text == m_text)
        return;
    m_text = std::move(text);
    RaiseGuarded(onValueChanged, GetText());
}

void InputField::ApplyKey(Key key) {
    // At the start this equals the caret, so Backspace erases nothing and Left stays put.
    const std::size_t before = m_caret > 0 ? m_caret - 1 : 0;
    switch (key) {
    case Key::Backspace:
        return Change(std::u32string(m_text).erase(before, m_caret - before), before);
    case Key::Delete:
        return Change(std::u32string(m_text).erase(m_caret, 1), m_caret);
    case Key::Left:
        return Change(m_text, before);
    case Key::Right:
        return Change(m_text, m_caret + 1);
    case Key::Home:
        return Change(m_text, 0);
    case Key::End:
        return Change(m_text, m_text.size());
    case Key::Escape:
        // Raises onValueChanged if the text had been edited, and onEndEdit then reports the
        // restored text.
        Change(m_textBeforeEdit, m_textBeforeEdit.size());
        return EndEdit();
    case Key::Return:
        return EndEdit();
    default:
        return;
    }
}

// Picks the caret place nearest to the point across, among those on show. Five characters shown
// from index 3 on offer the places 3 to 8, one more than there are characters.
void InputField::MoveCaretTo(Vector2 localPoint) {
    const std::size_t shown = ToUtf32(textComponent->GetText()).size();
    const auto distance = [&](std::size_t index) { return std::abs(CaretAt(index).x - localPoint.x); };
    Change(m_text, std::ranges::min(std::views::iota(m_firstShown, m_firstShown + shown + 1), {}, distance));
}

// One star for each code point, so that caret indices mean the same in the hidden text.
std::u32string InputField::Displayed() const {
    return contentType == ContentType::Password ? std::u32string(m_text.size(), '*') : m_text;
}

void InputField::ShowText() {
    const std::u32string all = Displayed();
    // Outside an edit the window is laid out for a caret at 0, which shows the text from its
    // beginning.
    const std::size_t caret = m_editing ? m_caret : 0;
    const float width = textComponent->GetRectTransform().GetRect().width;
    // Measuring text in the loops below is repeated work, so it is done only when the text, the
    // caret or the width has changed.
    if (const std::tuple wanted(all, caret, width); std::exchange(m_shownFor, wanted) == wanted)
        return;

    const auto part = [&](std::size_t begin, std::size_t end) {
        return ToUtf8(all.substr(begin, end - begin));
    };
    const auto fits = [&](std::size_t begin, std::size_t end) {
        return textComponent->WidthOf(part(begin, end)) <= width;
    };
    // The window stays where it was as long as that shows the caret, and then takes up any room that is left.
    std::size_t begin = caret, end = caret;
    // Walks left from the caret towards the old start and stops early if the width runs out, which
    // scrolls the window right. A caret left of the old start becomes the new start itself.
    while (begin > m_firstShown && fits(begin - 1, end))
        --begin;
    while (end < all.size() && fits(begin, end + 1))
        ++end;
    // Only when the text's end is on show. Say five equal characters fit and characters 3 to 8 of
    // eight are shown: after a Backspace at the end, the start moves back to 2 to fill the gap.
    while (begin > 0 && end == all.size() && fits(begin - 1, end))
        --begin;
    m_firstShown = begin;
    textComponent->SetWraps(false);
    textComponent->SetText(part(begin, end));
}

void InputField::ShowCaret() {
    if (!m_caretMark) {
        m_caretMark = SceneObject::Create("Caret", textComponent->GetTransform())->AddComponent<Graphic>();
        // The mark lies over the text and must not take the clicks meant for the field.
        m_caretMark->raycastTarget = false;
    }
    const Rect place = CaretAt(m_caret);
    // Lit for the first half second of each second since the last change, so the caret is visible
    // right after a key.
    const bool lit = std::fmod(Time::UnscaledNow() - m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    m_caretMark->SetColor(lit ? textComponent->GetColor() : Color());
    m_caretMark->GetRectTransform().SetSizeDelta({kCaretWidth, place.height});
    m_caretMark->GetTransform().SetLocalPosition(Vector3(place.Center()));
}

// The text component holds only the part on show, so the index is counted from m_firstShown and
// must not lie before it: index 7 with a window from 3 is place 4.
Rect InputField::CaretAt(std::size_t index) const {
    return textComponent->ShownLayout().Caret(
        index - m_firstShown, textComponent->GetRectTransform().GetRect(), textComponent->GetAlignment());
}

} // namespace Engine::UI
