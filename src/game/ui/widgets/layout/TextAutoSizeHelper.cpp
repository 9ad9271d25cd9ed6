/*
 * Polls a text component each update and raises onTextChanged when its string differs from the
 * last one seen. OnChanged, subscribed in OnStart, then compares the preferred width with
 * maxLength and switches between two modes: a fixed width with best fit, or a fixed font size with
 * the size fitter in charge of the width.
 */
#include "game/ui/widgets/layout/TextAutoSizeHelper.h"

#include "base/Log.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/layout/StackLayout.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<TextAutoSizeHelper, Behaviour> registered("TextAutoSizeHelper");
}

void TextAutoSizeHelper::Describe(TypeBuilder<TextAutoSizeHelper>& type) {
    type.Field<&TextAutoSizeHelper::_text>("_text")
        .Field<&TextAutoSizeHelper::autoSizeMin>("autoSizeMin")
        .Field<&TextAutoSizeHelper::autoSizeMax>("autoSizeMax")
        .Field<&TextAutoSizeHelper::fontSize>("fontSize")
        .Field<&TextAutoSizeHelper::maxLength>("maxLength")
        .Field<&TextAutoSizeHelper::horizontalLayoutGroup>("horizontalLayoutGroup");
}

void TextAutoSizeHelper::OnStart() {
    if (!_text)
        _text = Owner().GetComponent<UI::Text>();
    if (!_text)
        return;
    // The remembered text starts empty, so text already present raises the event at the first
    // update, while an empty text raises nothing until it is filled.
    _previousText.clear();
    onTextChanged += Action(Handle<TextAutoSizeHelper>(*this), &TextAutoSizeHelper::OnChanged);
    _rectTransform = UI::RectTransform::Of(Owner());
    _contentSizeFitter = Owner().GetComponent<UI::SizeFitter>();
}

void TextAutoSizeHelper::OnUpdate() {
    if (!_text || _text->GetText() == _previousText)
        return;
    _previousText = _text->GetText();
    RaiseGuarded(onTextChanged);
}

void TextAutoSizeHelper::OnChanged() {
    // Reaching the limit is enough: at a maxLength of 200, a preferred width of 200 turns best fit
    // on and 199 turns it off.
    if (_text)
        EnableAutoSize(_text->PreferredWidth() >= maxLength);
}

void TextAutoSizeHelper::EnableAutoSize(bool enable) {
    // The layout group gives up control of the child's width while this class holds it at
    // maxLength.
    if (horizontalLayoutGroup)
        horizontalLayoutGroup->SetControlsChildWidth(!enable);
    if (!_text)
        return;
    if (enable) {
        if (_rectTransform)
            _rectTransform->SetSize(0, maxLength);
        _text->SetBestFitMin(autoSizeMin);
        _text->SetBestFitMax(autoSizeMax);
        if (_contentSizeFitter)
            _contentSizeFitter->SetEnabled(false);
        _text->SetBestFit(true);
    } else {
        _text->SetBestFit(false);
        _text->SetFontSize(fontSize);
        if (_contentSizeFitter)
            _contentSizeFitter->SetEnabled(true);
    }
}

} // namespace Game
