/*
 * Lets scripts change interface components by naming only the widget they sit on. Part does most
 * of the lookups and gives an empty handle both for an empty widget and for a missing component,
 * so one test covers the two. What follows differs: some functions return silently and others log.
 * SetTextMeshProTextColor and AddLanguageHelper add the component they need, and SetSafeAreaEnable
 * touches no widget, only static flags.
 */
#include "game/script/util/Widgets.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "engine/canvas/images/GradientTint.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/Polygon.h"
#include "engine/canvas/text/Text.h"
#include "engine/tween/Tweens.h"
#include "game/script/assets/LuaAssetHelper.h"
#include "game/ui/localisation/LanguageHelper.h"
#include "game/ui/widgets/animated/AutoDisable.h"
#include "game/ui/widgets/animated/CustomAnimationCurve.h"
#include "game/ui/widgets/layout/SafeArea.h"
#include "game/ui/widgets/layout/SafeAreaV2.h"

namespace Game::Util {
namespace {

template <class T>
Handle<T> Part(Widget widget) {
    return widget ? widget->Owner().GetComponent<T>() : nullptr;
}

} // namespace

void SetLabelText(Widget trans, const std::optional<std::string>& text, std::optional<Color> color) {
    const auto label = Part<UI::Text>(trans);
    // Without a text the colour is left alone too.
    if (!label || !text)
        return;
    label->SetText(*text);
    if (color)
        label->SetColor(*color);
}

void SetLabelColor(Widget trans, Color color) {
    if (const auto label = Part<UI::Text>(trans))
        label->SetColor(color);
}

void SetTextMeshProTextColor(Widget transform, const std::string& value, Color topLeft, Color topRight,
                             Color bottomLeft, Color bottomRight) {
    const auto label = Part<UI::Text>(transform);
    if (!label)
        return;
    label->SetText(value);
    const auto gradient = label->Owner().GetOrAddComponent<UI::GradientTint>();
    gradient->SetPerGlyph(true);
    // The order is top left, top right, bottom left, bottom right; SetImageGradientColor relies on
    // it as well.
    gradient->SetCorners({topLeft, topRight, bottomLeft, bottomRight});
}

void SetTextColor(Widget trans, std::string_view colorStr) {
    const auto label = Part<UI::Text>(trans);
    if (!label)
        return Log::Error("No text on this transform");
    const std::vector<std::string> fields = Split(colorStr, ';');
    const auto channel = [&](int index) {
        // The cast comes before the division, since dividing integers would turn every value from
        // 0 to 254 into 0. The text "255;128;0" gives 1, about 0.5 and 0.
        return static_cast<float>(Parse<std::int32_t>(At(fields, index))) / 255;
    };
    label->SetColor({channel(0), channel(1), channel(2)});
}

void DoTextValue(Widget transform, int endValue, float duration) {
    const auto label = Part<UI::Text>(transform);
    if (!label)
        return;
    // Counts from the number that the label shows at the time of the call. The lambda captures the
    // label by value because it runs after this function has returned. In-between values are
    // rounded, so 12.4 is shown as 12.
    Tweens::Number(label, Parse<std::int32_t>(label->GetText()), endValue, duration,
                   [label](double value) { label->SetText(std::to_string(RoundToInt(value))); });
}

void AddLanguageHelper(Widget transform, const std::string& tab, const std::string& param, int id) {
    if (transform)
        transform->Owner().GetOrAddComponent<LanguageHelper>()->SetLanguageInfo(tab, param, id);
}

void RotateWithCustomCurve(Widget transform, Vector3 angle, float duration, Tweens::RotateMode mode,
                           Action callback) {
    // Without the component nothing turns and the callback is not called.
    if (const auto rotator = Part<CustomAnimationCurve>(transform))
        rotator->Rotate(angle, duration, mode, std::move(callback));
}

float GetAutoDisableTime(Widget transform) {
    const auto disabler = Part<AutoDisable>(transform);
    // A result of 0 can mean that there is no such component as well as that its delay is 0.
    return disabler ? disabler->delayTime : 0;
}

void SetSafeAreaEnable(bool enable) {
    SafeArea::EnableSafeArea = SafeAreaV2::EnableSafeArea = enable;
}

void SetImage(Widget trans, int pathId, Action callback) {
    if (const auto image = Part<UI::Image>(trans))
        LuaAssetHelper::Instance().SetImageSpriteByPathIDAsync(image, pathId, std::move(callback));
}

void SetImageFillAmount(Widget trans, float percent) {
    // Only an empty widget is logged; one without an image is passed over in silence.
    if (!trans)
        Log::Error("SetImageFillAmount failed, trans is null");
    else if (const auto image = Part<UI::Image>(trans))
        image->SetFillAmount(percent);
}

void SetImageGradientColor(Widget transform, Color colorLeft, Color colorRight) {
    // Each colour goes to the top and the bottom corner of its side, so the tint changes from left
    // to right only.
    if (!transform)
        Log::Info("SetImageGradientColor transform error ...");
    else if (const auto gradient = Part<UI::GradientTint>(transform))
        gradient->SetCorners({colorLeft, colorRight, colorLeft, colorRight});
    else
        Log::Info("SetImageGradientColor transform dose not have Gradient Component ... ");
}

void SetPolygon(Widget transform, std::vector<float> values) {
    if (const auto polygon = Part<UI::Polygon>(transform))
        polygon->SetDistances(std::move(values));
    else
        Log::Error("Util SetPolygon transform has no component ...");
}

void SetChildsColor(const Handle<SceneObject>& go, Color color) {
    if (!go)
        return;
    // The object's own graphic is coloured along with those below it.
    for (const auto& graphic : go->GetComponentsInChildren<UI::Graphic>(true))
        graphic->SetColor(color);
}

void ForceRebuildLayoutImmediate(Widget transform) {
    if (transform)
        UI::Layout::Rebuild(transform->Owner());
}

} // namespace Game::Util
