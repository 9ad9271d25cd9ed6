#pragma once

#include "base/Value.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Game::Tools {

/// Finds UI elements for the automation commands and reads or writes them. Main thread only; nothing is
/// cached between calls, and the elements are good for the present call.
///
/// A locator is a JSON object: "locator" is a path of child names from a root name, "offspring_locator" one
/// of descendant names, both cut at ">"; an empty step takes all active children. An element is located by
/// its instance id and a path of child names instead.
class Locate {
public:
    /// May hold none where a step found nothing.
    using Elements = std::vector<SceneObject*>;
    using Points = std::vector<std::array<float, 2>>;

    /// params[0], which must be an array of objects.
    static std::vector<Value> ObjToLocatorList(const Value& params);
    static Elements LocateTransform(const Value& locator);
    static Elements GetTransformListByInstanceID(std::int32_t instanceID, const std::string& childPath);
    /// The active object of that id, or none.
    static SceneObject* GetTransformByInstanceID(std::int32_t instanceID);

    /// The text of a text label, else of an input field; elements with neither add nothing.
    static std::vector<std::string> GetTextList(const Elements& list);
    static void SetTextList(const Elements& list, const std::string& text);
    static std::vector<std::string> GetNameList(const Elements& list);
    /// Elements without an image add nothing; an image without a sprite throws.
    static std::vector<std::string> GetImgNameList(const Elements& list);
    /// These throw for an element without the control.
    static std::vector<float> GetSliderValueList(const Elements& list);
    static std::vector<bool> GetToggleIsOnList(const Elements& list);
    /// Inactive elements add nothing.
    static std::vector<std::int32_t> GetInstanceIDList(const Elements& list);
    /// In place; an element without a parent throws.
    static Elements& GetParentTransformList(Elements& list);
    /// Normalized screen points of ElementScreenPoint, origin top left and y down, against the given screen
    /// size, which callers take at the time of the call.
    static Points GetPositionList(const Elements& list, std::array<std::int32_t, 2> screenSize,
                                  const Camera& camera);
    /// The sizes of the rectangles as drawn (ElementScreenRect) over the present screen size. An element
    /// without a rectangle throws, and so does one on no canvas when there is no camera.
    static Points GetSizeList(const Elements& list, const Camera* camera);
    static Points CorrectPosition(const Points& positions, const Points& sizes, std::array<float, 2> focus);
    static std::array<std::int32_t, 2> GetScreenSize();
    /// Pixels from the bottom left. An element on a canvas is taken at the centre of its rectangle, wherever
    /// its pivot is, through its canvas, which knows its camera; one on no canvas at its world position.
    static Vector2 ElementScreenPoint(const SceneObject& element, const Camera& camera);
    /// The bounds on the screen of the element's layout rectangle as it is drawn, in pixels from the bottom
    /// left, so at the canvas's scale; none for an element without a rectangle. One on no canvas is seen
    /// through the camera, which it then needs.
    static std::optional<Rect> ElementScreenRect(const SceneObject& element, const Camera* camera);
    static Vector2 UIPointToScreenPoint(Vector3 worldPoint, const Camera& camera);
    /// Of the canvas scaler on "UICanvas", or (1, 1).
    static Vector2 GetCanvasReferenceResolution();
    /// In place: every element becomes its first descendant of that name, or none.
    static Elements& GetOffspringTransformList(Elements& list, const std::string& name);

    static Elements GetTransformListByChild(const std::vector<std::string>& segments, SceneObject& root);
    static Elements GetTransformListByOffspring(const std::vector<std::string>& segments);
    static Elements GetChildTransformList(const Elements& list);
    static void AddChildren(const SceneObject& element, Elements& list);
    static Elements UpdateTransformListByChild(const std::string& name, const Elements& list);
    static void UpdateTransformListByOffspring(const std::string& name, Elements& list);
    /// Children first, then each child's subtree in turn, inactive ones included.
    static SceneObject* FindChildRecursively(const SceneObject& parent, const std::string& name);
};

} // namespace Game::Tools
