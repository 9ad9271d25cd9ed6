#pragma once

#include "base/Delegate.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Prelude.h"

#include <optional>

/// Setters that spare a script the search for a component of the user interface. Each does nothing without
/// the object or the component, which those that say so log.
namespace Game::Util {

using Widget = const Handle<Transform>&;

/// Nothing without a text, not even the colour.
void SetLabelText(Widget trans, const std::optional<std::string>& text, std::optional<Color> color = {});
void SetLabelColor(Widget trans, Color color);
/// The colours are those of each glyph's corners.
void SetTextMeshProTextColor(Widget transform, const std::string& value, Color topLeft, Color topRight,
                             Color bottomLeft, Color bottomRight);
/// "red;green;blue", from 0 to 255. Logs a missing component, and throws for another form.
void SetTextColor(Widget trans, std::string_view colorStr);
/// Counts from the integer that the text shows. Throws FormatError if it shows none.
void DoTextValue(Widget transform, int endValue, float duration);
/// Has the text follow a row of a language table.
void AddLanguageHelper(Widget transform, const std::string& tab, const std::string& param, int id);

/// The path is one of LuaAssetHelper's numbered texts, and is loaded asynchronously.
void SetImage(Widget trans, int pathId, Action callback);
/// Logs a missing object.
void SetImageFillAmount(Widget trans, float percent);
/// For a UI::GradientTint and a UI::Polygon. Both log what is missing.
void SetImageGradientColor(Widget transform, Color colorLeft, Color colorRight);
void SetPolygon(Widget transform, std::vector<float> values);

/// Through the object's CustomAnimationCurve, if it has one.
void RotateWithCustomCurve(Widget transform, Vector3 angle, float duration, Tweens::RotateMode mode,
                           Action callback);
/// The delay of the object's AutoDisable; 0 without one.
float GetAutoDisableTime(Widget transform);

/// Switches both safe-area fitters, which take it up at their next update.
void SetSafeAreaEnable(bool enable);

/// Every graphic of the object and below it, active or not.
void SetChildsColor(const Handle<SceneObject>& go, Color color);
void ForceRebuildLayoutImmediate(Widget transform);

} // namespace Game::Util
