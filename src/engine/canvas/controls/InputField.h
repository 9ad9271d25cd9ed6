#pragma once

#include "base/Event.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/input/Key.h"

#include <optional>

namespace Engine {
struct EnumName;
}

namespace Engine::UI {

class Text;

enum class ContentType { Standard, Digits, Password };

std::vector<EnumName> EnumNames(ContentType);

/// One line of text to type in. Editing starts with a click or the selection, and ends with Return, with the
/// loss of the selection, or with Escape, which brings the old text back.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public SubmitHandler,
                   public UpdateSelectedHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    std::string GetText() const;
    /// Keeps what could have been typed, and raises onValueChanged if that is a change.
    void SetText(const std::string& text);

    bool IsEditing() const { return m_editing; }
    /// Also selects the field. Nothing unless it is usable.
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData&) override { BeginEdit(); }
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;
    void OnUpdateSelected(EventData& event) override;

    /// Shows as much of the text around the caret as fits.
    Handle<Text> textComponent;
    /// Enabled while the text is empty.
    Handle<Graphic> placeholder;
    /// In code points; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;

    Event<void(const std::string&)> onValueChanged;
    Event<void(const std::string&)> onEndEdit;

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void StoreText(const std::string& text);
    std::u32string Accepted(std::string_view text, std::size_t lengthSoFar) const;
    void Change(std::u32string text, std::size_t caret);
    void ApplyKey(Key key);
    void MoveCaretTo(Vector2 localPoint);

    std::u32string Displayed() const;
    void ShowText();
    void ShowCaret();
    Rect CaretAt(std::size_t index) const;

    std::u32string m_text;
    std::u32string m_textBeforeEdit;
    std::size_t m_caret = 0;
    std::size_t m_firstShown = 0;
    bool m_editing = false;
    double m_caretMovedAt = 0;
    Handle<Graphic> m_caretMark;
    /// The text, the caret and the width that the text component was last filled for.
    std::optional<std::tuple<std::u32string, std::size_t, float>> m_shownFor;
};

} // namespace Engine::UI
