/*
 * Finds scene objects by name paths or instance id and reads or changes what they show. A
 * locator's path is cut at '>' and each segment turns the current list of elements into the next
 * one. The getters then map such a list to texts, names, values or screen geometry, with positions
 * and sizes given as fractions of the screen. Lists hold raw pointers that own nothing and may
 * contain null, which most steps turn into an exception through Existing.
 */
#include "game/tools/automation/Locate.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/text/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/components/Camera.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"

#include <cmath>

namespace Game::Tools {
namespace {

// Null entries come from a search that found nothing, as in GetOffspringTransformList; this turns
// them into an error at the step that needs the element.
SceneObject& Existing(SceneObject* element) {
    if (!element)
        throw NullError("a step of the locator found no element");
    return *element;
}

std::vector<std::string> Segments(const Value& path) {
    return Split(path.ToString(), '>');
}

} // namespace

// Checks every locator before returning, so a malformed one fails the command before any element
// is looked up.
std::vector<Value> Locate::ObjToLocatorList(const Value& params) {
    if (!params.IsList())
        throw ArgumentError("the command needs \"params\"");
    const Value& locators = At(params.AsList(), 0);
    if (!locators.IsList())
        throw CastError("parameter 0 is not an array of locators");
    for (const Value& locator : locators.AsList()) {
        if (!locator.IsRecord())
            throw CastError("a locator is a JSON object");
    }
    return locators.AsList();
}

// "locator" wins when both keys are present, and neither gives an empty list. A root that is not
// found gives an empty list for "locator" but throws for "offspring_locator".
Locate::Elements Locate::LocateTransform(const Value& locator) {
    if (const Value* path = locator.Find("locator")) {
        const std::vector<std::string> segments = Segments(*path);
        const Handle<SceneObject> root = SceneObject::Find(segments.front());
        return root ? GetTransformListByChild(segments, *root) : Elements();
    }
    if (const Value* path = locator.Find("offspring_locator"))
        return GetTransformListByOffspring(Segments(*path));
    return {};
}

Locate::Elements Locate::GetTransformListByChild(const std::vector<std::string>& segments,
                                                 SceneObject& root) {
    // Each segment goes down exactly one level, and an empty one takes all active children:
    // "Root>>Item" gives the objects named Item among Root's grandchildren.
    Elements list{&root};
    // A first segment that was a path names the root's own name only in its last part.
    for (std::size_t index = root.Name() == segments.front() ? 1 : 0; index < segments.size(); ++index)
        list = segments[index].empty() ? GetChildTransformList(list)
                                       : UpdateTransformListByChild(segments[index], list);
    return list;
}

// Unlike the child path, a named segment may skip levels, but it keeps at most one match for each
// element. An empty segment still means all active direct children.
Locate::Elements Locate::GetTransformListByOffspring(const std::vector<std::string>& segments) {
    const Handle<SceneObject> root = SceneObject::Find(segments.front());
    if (!root)
        throw NullError("there is no active object " + segments.front());
    Elements list{root.Get()};
    for (std::size_t index = 1; index < segments.size(); ++index) {
        if (segments[index].empty())
            list = GetChildTransformList(list);
        else
            UpdateTransformListByOffspring(segments[index], list);
    }
    return list;
}

Locate::Elements Locate::GetChildTransformList(const Elements& list) {
    Elements children;
    for (SceneObject* element : list)
        AddChildren(Existing(element), children);
    return children;
}

void Locate::AddChildren(const SceneObject& element, Elements& list) {
    for (const auto& child : element.Children()) {
        if (child->IsActiveInHierarchy())
            list.push_back(child.get());
    }
}

// Looks at direct children only. One parent can add several matches when siblings share the name;
// null entries are skipped, not reported.
Locate::Elements Locate::UpdateTransformListByChild(const std::string& name, const Elements& list) {
    Elements matches;
    for (SceneObject* element : list) {
        if (!element)
            continue;
        for (const auto& child : element->Children()) {
            if (child->IsActiveInHierarchy() && child->Name() == name)
                matches.push_back(child.get());
        }
    }
    return matches;
}

// Works in place: an element is replaced by its match or erased. After an erase the index stays,
// because the next element has moved into that position.
void Locate::UpdateTransformListByOffspring(const std::string& name, Elements& list) {
    for (std::size_t index = 0; index < list.size();) {
        SceneObject* found = list[index] ? FindChildRecursively(*list[index], name) : nullptr;
        // The search ignores whether objects are active, so an inactive first match counts as no
        // match for this element.
        if (!found || !found->IsActiveInHierarchy()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        list[index++] = found;
        Log::Info("curTransform:" + found->Name());
    }
}

// Checks all direct children before going deeper, so a near match beats one inside an earlier
// sibling. Below that it is depth first: with A>B>X and C>X, A's subtree is searched to its end
// first and its X is returned.
SceneObject* Locate::FindChildRecursively(const SceneObject& parent, const std::string& name) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name)
            return child.get();
    }
    for (const auto& child : parent.Children()) {
        if (SceneObject* found = FindChildRecursively(*child, name))
            return found;
    }
    return nullptr;
}

// The walks are not cut short after a match; the test on found keeps the first one. An object that
// exists but is inactive gives null, just as an unknown id does.
SceneObject* Locate::GetTransformByInstanceID(std::int32_t instanceID) {
    SceneObject* found = nullptr;
    const auto visit = [&](SceneObject& object) {
        if (!found && object.InstanceId() == instanceID)
            found = &object;
    };
    for (const Handle<Scene>& scene : Scenes::All()) {
        for (const Handle<SceneObject>& object : scene->RootObjects())
            object->Walk(false, visit);
    }
    for (const Handle<SceneObject>& object : Scenes::Kept().RootObjects())
        object->Walk(false, visit);
    return found && found->IsActiveInHierarchy() ? found : nullptr;
}

// The path starts below the node, whose own name is not part of it: "Panel>Title" looks for a
// child Panel. An empty path gives the node itself, an unknown id an empty list.
Locate::Elements Locate::GetTransformListByInstanceID(std::int32_t instanceID, const std::string& childPath) {
    SceneObject* node = GetTransformByInstanceID(instanceID);
    if (!node)
        return {};
    Elements list{node};
    if (childPath.empty())
        return list;
    for (const std::string& segment : Split(childPath, '>'))
        list = segment.empty() ? GetChildTransformList(list) : UpdateTransformListByChild(segment, list);
    return list;
}

// Elements with neither component are passed over, so the result may be shorter than the list and
// its positions need not match. An element with both gives its Text.
std::vector<std::string> Locate::GetTextList(const Elements& list) {
    std::vector<std::string> texts;
    for (SceneObject* element : list) {
        if (const auto text = Existing(element).GetComponent<UI::Text>())
            texts.push_back(text->GetText());
        else if (const auto field = element->GetComponent<UI::InputField>())
            texts.push_back(field->GetText());
    }
    return texts;
}

void Locate::SetTextList(const Elements& list, const std::string& text) {
    for (SceneObject* element : list) {
        if (const auto label = Existing(element).GetComponent<UI::Text>())
            label->SetText(text);
        else if (const auto field = element->GetComponent<UI::InputField>())
            field->SetText(text);
    }
}

std::vector<std::string> Locate::GetNameList(const Elements& list) {
    std::vector<std::string> names;
    for (SceneObject* element : list)
        names.push_back(Existing(element).Name());
    return names;
}

// An element without an image is skipped, whereas an image without a sprite is an error.
std::vector<std::string> Locate::GetImgNameList(const Elements& list) {
    std::vector<std::string> names;
    for (SceneObject* element : list) {
        const auto image = Existing(element).GetComponent<UI::Image>();
        if (!image)
            continue;
        const Handle<Sprite> sprite = image->GetSprite();
        if (!sprite)
            throw NullError("the image of " + element->Name() + " has no sprite");
        names.push_back(sprite->Name());
    }
    return names;
}

// Throws where the text getter would skip, so value n belongs to element n.
std::vector<float> Locate::GetSliderValueList(const Elements& list) {
    std::vector<float> values;
    for (SceneObject* element : list) {
        const auto slider = Existing(element).GetComponent<UI::Slider>();
        if (!slider)
            throw NullError(element->Name() + " has no slider");
        values.push_back(slider->Value());
    }
    return values;
}

std::vector<bool> Locate::GetToggleIsOnList(const Elements& list) {
    std::vector<bool> states;
    for (SceneObject* element : list) {
        const auto toggle = Existing(element).GetComponent<UI::Toggle>();
        if (!toggle)
            throw NullError(element->Name() + " has no toggle");
        states.push_back(toggle->IsOn());
    }
    return states;
}

// Leaves out elements that are no longer active, so the ids may be fewer than the elements.
std::vector<std::int32_t> Locate::GetInstanceIDList(const Elements& list) {
    std::vector<std::int32_t> ids;
    for (SceneObject* element : list) {
        if (Existing(element).IsActiveInHierarchy())
            ids.push_back(element->InstanceId());
    }
    return ids;
}

// Replaces the entries in the caller's list and returns that same list. Siblings yield their
// common parent once each, and a throw midway leaves the earlier entries already replaced.
Locate::Elements& Locate::GetParentTransformList(Elements& list) {
    for (SceneObject*& element : list) {
        SceneObject* parent = Existing(element).Parent();
        if (!parent)
            throw NullError(element->Name() + " has no parent");
        element = parent;
    }
    return list;
}

Vector2 Locate::UIPointToScreenPoint(Vector3 worldPoint, const Camera& camera) {
    const Vector3 screen = camera.WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

// Without a canvas the object's position is projected through the camera. Under a canvas the
// camera is not used: the centre of the rectangle, or the position if it has none, goes through
// the canvas.
Vector2 Locate::ElementScreenPoint(const SceneObject& element, const Camera& camera) {
    const Handle<UI::Canvas> canvas = element.GetComponentInParent<UI::Canvas>();
    if (!canvas)
        return UIPointToScreenPoint(element.GetTransform().Position(), camera);
    // Has to precede the reads below, which take their points from the fitted layout.
    canvas->Root().FitToScreen();
    const UI::RectTransform* rect = UI::RectTransform::On(element);
    return canvas->WorldToScreen(rect ? rect->TransformPoint(Vector3(rect->GetRect().Center()))
                                      : element.GetTransform().Position());
}

Locate::Points Locate::GetPositionList(const Elements& list, std::array<std::int32_t, 2> screenSize,
                                       const Camera& camera) {
    Points points;
    for (SceneObject* element : list) {
        const Vector2 point = ElementScreenPoint(Existing(element), camera);
        // Y is flipped, so it counts from the opposite edge: pixel (960, 270) on a 1920 by 1080
        // screen becomes (0.5, 0.75).
        points.push_back(
            {point.x / static_cast<float>(screenSize[0]), 1 - point.y / static_cast<float>(screenSize[1])});
    }
    return points;
}

// A rectangle drawn 480 by 270 pixels on a 1920 by 1080 screen gives (0.25, 0.25). The camera may
// be null as long as every element lies under a canvas.
Locate::Points Locate::GetSizeList(const Elements& list, const Camera* camera) {
    const auto [width, height] = GetScreenSize();
    Points sizes;
    for (SceneObject* element : list) {
        const std::optional<Rect> drawn = ElementScreenRect(Existing(element), camera);
        if (!drawn)
            throw StateError(element->Name() + " has no rectangle");
        sizes.push_back(
            {drawn->width / static_cast<float>(width), drawn->height / static_cast<float>(height)});
    }
    return sizes;
}

// Gives the upright box around the four drawn corners, in pixels. All four are needed because
// rotation can make any of them the outermost: a 100 by 100 square turned by 45 degrees gives
// about 141 by 141.
std::optional<Rect> Locate::ElementScreenRect(const SceneObject& element, const Camera* camera) {
    const UI::RectTransform* rect = UI::RectTransform::On(element);
    if (!rect)
        return std::nullopt;
    const Handle<UI::Canvas> canvas = element.GetComponentInParent<UI::Canvas>();
    if (!canvas && !camera)
        throw NullError("there is no camera to see " + element.Name() + " through");
    if (canvas)
        canvas->Root().FitToScreen();
    const Rect area = rect->GetRect();
    // Starting from the infinities lets the first corner set both bounds.
    Vector2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    for (const Vector2 corner :
         {area.Min(), area.Max(), Vector2(area.x, area.Max().y), Vector2(area.Max().x, area.y)}) {
        const Vector3 world = rect->TransformPoint(Vector3(corner));
        const Vector2 pixel = canvas ? canvas->WorldToScreen(world) : UIPointToScreenPoint(world, *camera);
        min = Vector2::Min(min, pixel);
        max = Vector2::Max(max, pixel);
    }
    return Rect::FromCorners(min, max);
}

// Moves each centre by the focus, measured in the element's own size; {0.5, 0.5} changes nothing.
// With focus {0, 0}, position (0.5, 0.5) and size (0.2, 0.1) the result is (0.6, 0.55). Sizes must
// have an entry for each position, in the same order.
Locate::Points Locate::CorrectPosition(const Points& positions, const Points& sizes,
                                       std::array<float, 2> focus) {
    Points corrected;
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const auto [x, y] = positions[index];
        const auto [w, h] = At(sizes, static_cast<long long>(index));
        corrected.push_back({x + (0.5f - focus[0]) * w, y + (0.5f - focus[1]) * h});
    }
    return corrected;
}

std::array<std::int32_t, 2> Locate::GetScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

// Falls back to 1 by 1 when the object or its scaler is absent.
Vector2 Locate::GetCanvasReferenceResolution() {
    const Handle<SceneObject> canvas = SceneObject::Find("UICanvas");
    const auto scaler = canvas ? canvas->GetComponent<UI::CanvasScaler>() : nullptr;
    return scaler ? scaler->referenceResolution : Vector2{1, 1};
}

// Keeps the list's length by storing null where nothing is found, unlike
// UpdateTransformListByOffspring, which erases. Inactive matches are kept too, and a null entry
// already in the list throws.
Locate::Elements& Locate::GetOffspringTransformList(Elements& list, const std::string& name) {
    for (SceneObject*& element : list)
        element = FindChildRecursively(Existing(element), name);
    return list;
}

} // namespace Game::Tools
