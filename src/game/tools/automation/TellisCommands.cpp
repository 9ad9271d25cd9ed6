// The game's own commands of the automation server: what the driver reads, sets and runs.
#include "base/Error.h"
#include "base/crypto/Base64.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/Send.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/GameEventManager.h"
#include "game/script/Calls.h"
#include "game/script/LuaScriptMgr.h"
#include "game/tools/automation/AutoFish.h"
#include "game/tools/automation/CastAndHook.h"
#include "game/tools/automation/Locate.h"
#include "game/tools/automation/LocatorPath.h"
#include "game/tools/automation/TellisGlobalVariables.h"
#include "game/tools/automation/TellisManager.h"

#include <algorithm>
#include <cmath>

namespace Game::Tools {
namespace {

constexpr int kJpegQuality = 80;

const Value& Param(const Value& params, int index) {
    if (!params.IsList())
        throw ArgumentError("the command needs \"params\"");
    return At(params.AsList(), index);
}

const Value::List& ListParam(const Value& params, int index) {
    const Value& value = Param(params, index);
    if (!value.IsList())
        throw CastError(Format("parameter {0} is not an array", index));
    return value.AsList();
}

bool FlagParam(const Value& params, int index) {
    const Value& value = Param(params, index);
    if (!value.IsBool())
        throw CastError(Format("parameter {0} is not true or false", index));
    return value.AsBool();
}

const Value& NumberParam(const Value& params, int index) {
    const Value& value = Param(params, index);
    if (!value.IsNumber())
        throw CastError(Format("parameter {0} is not a number", index));
    return value;
}

std::string TextParam(const Value& params, int index) {
    return Param(params, index).ToString();
}

std::vector<std::int32_t> IdsParam(const Value& params) {
    std::vector<std::int32_t> ids;
    for (const Value& id : ListParam(params, 0)) {
        if (!id.IsInteger())
            throw CastError("parameter 0 is not an array of instance ids");
        ids.push_back(id.AsInt());
    }
    return ids;
}

template <class T>
Value ToList(const std::vector<T>& items) {
    Value::List list;
    for (const T& item : items)
        list.emplace_back(item);
    return list;
}

Value ToList(const Locate::Points& points) {
    Value::List list;
    for (const auto& [x, y] : points)
        list.emplace_back(Value::List{x, y});
    return list;
}

/// One inner list per locator, from what `read` makes of its elements.
template <class Read>
Value ByLocator(const Value& params, Read read) {
    Value::List lists;
    for (const Value& locator : Locate::ObjToLocatorList(params))
        lists.push_back(read(Locate::LocateTransform(locator), locator));
    return lists;
}

/// One inner list per id, of the elements that the child path of params[1] reaches.
template <class Read>
Value ById(const Value& params, Read read) {
    const std::vector<std::int32_t> ids = IdsParam(params);
    const std::string childPath = TextParam(params, 1);
    Value::List lists;
    for (const std::int32_t id : ids)
        lists.push_back(read(Locate::GetTransformListByInstanceID(id, childPath)));
    return lists;
}

template <class Act>
void ForEachByLocator(const Value& params, Act act) {
    for (const Value& locator : Locate::ObjToLocatorList(params)) {
        for (SceneObject* element : Locate::LocateTransform(locator)) {
            if (element)
                act(*element);
        }
    }
}

template <class Act>
void ForEachById(const Value& params, Act act) {
    const std::vector<std::int32_t> ids = IdsParam(params);
    const std::string childPath = TextParam(params, 1);
    for (const std::int32_t id : ids) {
        for (SceneObject* element : Locate::GetTransformListByInstanceID(id, childPath))
            act(*element);
    }
}

std::array<float, 2> FocusOf(const Value& locator) {
    const Value* focus = locator.Find("focus");
    if (!focus)
        return {0.5f, 0.5f};
    if (!focus->IsList())
        throw CastError("\"focus\" is not a pair of numbers");
    return {At(focus->AsList(), 0).AsFloat(), At(focus->AsList(), 1).AsFloat()};
}

Value SendCommandEvents(const Value& params) {
    for (const Value& text : ListParam(params, 0))
        GameEventManager::Instance()->SendEvent("TELLIS_CMD", {text.ToString()});
    return {};
}

Value RunSnippets(const Value& params) {
    const Value::List& snippets = ListParam(params, 0);
    // The runner itself does nothing without a state, as its other callers want; a driver must hear of it.
    if (!LuaScriptMgr::GetMainState())
        throw StateError("the scripts are not running");
    for (const Value& text : snippets)
        Util::ExecuteLuaSnippets(text.ToString());
    return {};
}

Value SetTimeScale(const Value& params) {
    Time::SetScale(NumberParam(params, 0).AsFloat());
    return {};
}

void WalkLoaded(const std::function<void(SceneObject&)>& visit) {
    for (const Handle<Scene>& scene : Scenes::All()) {
        for (const Handle<SceneObject>& object : scene->RootObjects())
            object->Walk(false, visit);
    }
    for (const Handle<SceneObject>& object : Scenes::Kept().RootObjects())
        object->Walk(false, visit);
}

Value GetSceneList(const Value&) {
    Value::List names;
    WalkLoaded([&](SceneObject& object) {
        if (object.Tag() == "SceneRoot")
            names.emplace_back(object.GetScene() ? object.GetScene()->Name() : "");
    });
    return names;
}

/// The type is the digit that the item text begins with.
Value GetItemCount(const Value& params) {
    Value::List counts;
    for (const Value& item : ListParam(params, 0)) {
        const std::string text = item.ToString();
        if (text.empty() || text[0] < '0' || text[0] > '9')
            throw FormatError(Format("the item {0} does not begin with a digit", text));
        const auto results = Util::CallFunctionLazy("UIHelp.GetCommonCount2Number", {text[0] - '0', text});
        if (!results)
            throw NullError("there is no script function UIHelp.GetCommonCount2Number");
        counts.emplace_back(At(*results, 0).AsLong());
    }
    return counts;
}

void SetButtonsEnabled(SceneObject& element, bool enabled) {
    if (const auto button = element.GetComponent<UI::Button>())
        button->SetEnabled(enabled);
    for (const auto& child : element.Children())
        SetButtonsEnabled(*child, enabled);
}

void ClickButton(SceneObject& element) {
    const auto button = element.GetComponent<UI::Button>();
    if (!button)
        throw NullError(element.Name() + " has no button");
    // The listeners themselves, as a script's click would call them: no pointer and no interactable check.
    for (const auto& [target, message, object, value] : std::vector(button->messages)) {
        if (!target || !target->SendMessage(message, object ? Value(object) : value))
            Log::Error(Format("The message {0} of the button {1} has no receiver", message, element.Name()));
    }
    RaiseGuarded(button->onClick);
}

/// Delivers the kind of pointer event to the first element under the point that has the name. Throws
/// StateError when none is there: the driver's touch would have missed.
void SendPointerEvent(const std::string& kind, Vector2 point, const std::string& target) {
    UI::PointerEvent event;
    event.position = point;
    event.pressPosition = point;
    for (const UI::UIHit& hit : UI::EventSystem::RaycastAll(point)) {
        if (!hit.object || hit.object->Name() != target)
            continue;
        event.hit = hit;
        event.pressHit = hit;
        if (kind == "up") {
            UI::SendUpwards(hit.object, &UI::PointerUpHandler::OnPointerUp, event);
            return;
        }
        if (kind == "down") {
            UI::SendUpwards(hit.object, &UI::PointerDownHandler::OnPointerDown, event);
            return;
        }
        if (kind == "click") {
            event.eligibleForClick = true;
            UI::SendUpwards(hit.object, &UI::PointerClickHandler::OnPointerClick, event);
            return;
        }
        // Any other kind delivers nothing, as drivers that only aim expect.
        return;
    }
    throw StateError(Format("no element named {0} is under ({1}, {2}), where the touch was aimed", target,
                            point.x, point.y));
}

} // namespace

const Camera* TellisManager::FindCamera(const std::string& name) const {
    const Handle<SceneObject> object = SceneObject::Find(name.empty() ? cameraNameDefault : name);
    Handle<Camera> camera = object ? object->GetComponent<Camera>() : nullptr;
    // The default camera's scene may have gone since start-up; then any camera serves.
    if (!camera && name.empty())
        camera = SceneObject::FindOfType<Camera>();
    return camera.Get();
}

const Camera& TellisManager::CameraNamed(const std::string& name) const {
    if (const Camera* camera = FindCamera(name))
        return *camera;
    throw NullError("there is no camera " + (name.empty() ? cameraNameDefault : name));
}

void TellisManager::addExtRpcMethods() {
    rpc.addRpcMethod("GetCorvidInfo", [](const Value&) { return Value("v1.0"); });
    rpc.addRpcMethod("CMD", SendCommandEvents);
    rpc.addRpcMethod("LuaConsole", RunSnippets);
    rpc.addRpcMethod("Screenshot", [this](const Value& params) { return Screenshot(params); });
    rpc.addRpcMethod("SetText", [](const Value& params) {
        const std::string text = TextParam(params, 1);
        for (const Value& locator : Locate::ObjToLocatorList(params))
            Locate::SetTextList(Locate::LocateTransform(locator), text);
        return Value();
    });
    rpc.addRpcMethod("SetTextById", [](const Value& params) {
        const std::string text = TextParam(params, 2);
        ForEachById(params, [&](SceneObject& element) { Locate::SetTextList({&element}, text); });
        return Value();
    });
    AddReaders("GetText", [](const Locate::Elements& list) { return ToList(Locate::GetTextList(list)); });
    AddReaders("GetSliderValue",
               [](const Locate::Elements& list) { return ToList(Locate::GetSliderValueList(list)); });
    AddReaders("GetImgName",
               [](const Locate::Elements& list) { return ToList(Locate::GetImgNameList(list)); });
    AddReaders("GetName", [](const Locate::Elements& list) { return ToList(Locate::GetNameList(list)); });
    // Against the screen as it is now: a phone turned or a window resized since start-up changes it.
    rpc.addRpcMethod("GetPosition", [this](const Value& params) {
        return ByLocator(params, [&](const Locate::Elements& list, const Value& locator) {
            const Value* named = locator.Find("camera");
            const Camera& camera = CameraNamed(named ? named->ToString() : "");
            const auto positions = Locate::GetPositionList(list, Locate::GetScreenSize(), camera);
            return ToList(
                Locate::CorrectPosition(positions, Locate::GetSizeList(list, &camera), FocusOf(locator)));
        });
    });
    rpc.addRpcMethod("GetPositionById", [this](const Value& params) {
        const Camera& camera = CameraNamed(TextParam(params, 2));
        return ById(params, [&](const Locate::Elements& list) {
            return ToList(Locate::GetPositionList(list, Locate::GetScreenSize(), camera));
        });
    });
    AddReaders("GetSize", [this](const Locate::Elements& list) {
        return ToList(Locate::GetSizeList(list, FindCamera("")));
    });
    rpc.addRpcMethod("GetObjectId", [](const Value& params) {
        return ByLocator(params, [](const Locate::Elements& list, const Value&) {
            return ToList(Locate::GetInstanceIDList(list));
        });
    });
    rpc.addRpcMethod("GetOffspringIdById", [](const Value& params) {
        return ById(params,
                    [](const Locate::Elements& list) { return ToList(Locate::GetInstanceIDList(list)); });
    });
    AddReaders("GetParentId", [](Locate::Elements list) {
        return ToList(Locate::GetInstanceIDList(Locate::GetParentTransformList(list)));
    });
    rpc.addRpcMethod("GetItemCount", GetItemCount);
    AddReaders("GetToggleIsOn",
               [](const Locate::Elements& list) { return ToList(Locate::GetToggleIsOnList(list)); });
    rpc.addRpcMethod("SetBtnEnabled", [](const Value& params) {
        const bool enabled = FlagParam(params, 1);
        ForEachByLocator(params, [&](SceneObject& element) { SetButtonsEnabled(element, enabled); });
        return Value();
    });
    rpc.addRpcMethod("SetObjectActive", [](const Value& params) {
        const bool active = FlagParam(params, 1);
        ForEachByLocator(params, [&](SceneObject& element) { element.SetActive(active); });
        return Value();
    });
    rpc.addRpcMethod("SetObjectActiveById", [](const Value& params) {
        const bool active = FlagParam(params, 2);
        ForEachById(params, [&](SceneObject& element) { element.SetActive(active); });
        return Value();
    });
    rpc.addRpcMethod("SetDropdownValue", [](const Value& params) {
        NumberParam(params, 1);
        ForEachByLocator(params,
                         [](SceneObject& element) { throw NullError(element.Name() + " has no dropdown"); });
        return Value();
    });
    rpc.addRpcMethod("GetDropdownValue", [](const Value& params) {
        return ByLocator(params, [](const Locate::Elements& list, const Value&) {
            // The canvas has no dropdown yet, so any element lacks one.
            if (!list.empty() && list.front())
                throw NullError(list.front()->Name() + " has no dropdown");
            return Value(Value::List{});
        });
    });
    rpc.addRpcMethod("ClickButton", [](const Value& params) {
        ForEachByLocator(params, ClickButton);
        return Value();
    });
    rpc.addRpcMethod("RayInput", [this](const Value& params) { return RayInput(params); });
    rpc.addRpcMethod("RayInputById", [this](const Value& params) { return RayInputById(params); });
    rpc.addRpcMethod("CustomCMD", [this](const Value& params) { return CustomCMD(params); });
    rpc.addRpcMethod("SetTimeScale", SetTimeScale);
    rpc.addRpcMethod("Fish", [this](const Value& params) { return Fish(params); });
    rpc.addRpcMethod("GetSceneList", GetSceneList);
    rpc.addRpcMethod("SetSendLogFlag", [this](const Value& params) {
        sendLogFlag = FlagParam(params, 0);
        return Value();
    });
}

void TellisManager::AddReaders(const std::string& name, const std::function<Value(Locate::Elements)>& read) {
    rpc.addRpcMethod(name, [read](const Value& params) {
        return ByLocator(params, [&](const Locate::Elements& list, const Value&) { return read(list); });
    });
    rpc.addRpcMethod(name + "ById", [read](const Value& params) { return ById(params, read); });
}

Value TellisManager::CustomCMD(const Value& params) {
    for (const Value& entry : ListParam(params, 0)) {
        const std::string text = entry.ToString();
        const std::vector<std::string> words = Split(text, ' ');
        const std::string& word = words.empty() ? text : words[0];
        if (word == "autofish") {
            AddTensionBot();
        } else if (word == "setTension") {
            if (const auto tension = TryParse<float>(At(words, 1)))
                TellisGlobalVariables::tension = *tension;
        } else if (word == "setSceneType") {
            if (const auto type = TryParse<std::int32_t>(At(words, 1)))
                TellisGlobalVariables::sceneType = *type;
        } else if (word == "setCamera") {
            const std::size_t space = text.find(' ');
            cameraNameDefault = space == std::string::npos ? "" : text.substr(space + 1);
        }
    }
    return {};
}

Value TellisManager::Screenshot(const Value& params) {
    std::array<std::int32_t, 4> box{};
    for (int index = 0; index < 4; ++index) {
        const Value& number = NumberParam(params, index);
        if (!number.IsInteger())
            throw CastError(Format("parameter {0} is not an integer", index));
        box[index] = number.AsInt();
    }
    const auto [centreX, centreY, width, height] = box;
    const Image screen = Graphics::CaptureScreen();
    // Worked in 64 bits, so that a box at the edge of the integers' range is refused, not wrapped.
    const std::int64_t left = std::int64_t{centreX} - width / 2, bottom = std::int64_t{centreY} - height / 2;
    if (width <= 0 || height <= 0 || left < 0 || bottom < 0 || left + width > screen.Width() ||
        bottom + height > screen.Height())
        throw RangeError(
            Format("the rectangle of {0} by {1} around ({2}, {3}) is not inside the {4} by {5} screen", width,
                   height, centreX, centreY, screen.Width(), screen.Height()));
    Image part(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            part.Set(x, y, screen.At(static_cast<int>(left) + x, static_cast<int>(bottom) + y));
    }
    return Value::List{ToBase64(part.EncodeJpeg(kJpegQuality)), "jpg"};
}

Value TellisManager::RayInput(const Value& params) {
    const std::vector<Value> locators = Locate::ObjToLocatorList(params);
    const std::string kind = TextParam(params, 1);
    if (locators.empty())
        return {};
    const Locate::Elements found = Locate::LocateTransform(locators.front());
    if (found.empty() || !found.front())
        return {};
    SceneObject& element = *found.front();
    const Camera& camera = CameraNamed("");
    Vector2 point = Locate::ElementScreenPoint(element, camera);
    if (locators.front().Find("focus")) {
        const auto [fx, fy] = FocusOf(locators.front());
        // By the rectangle as drawn, so that the touch lands where GetPosition says this focus is.
        if (const auto drawn = Locate::ElementScreenRect(element, &camera)) {
            point.x += (0.5f - fx) * drawn->width;
            point.y += (fy - 0.5f) * drawn->height;
        }
    }
    SendPointerEvent(kind, point, element.Name());
    return {};
}

Value TellisManager::RayInputById(const Value& params) {
    const std::vector<std::int32_t> ids = IdsParam(params);
    const std::string childPath = TextParam(params, 1);
    const std::string kind = TextParam(params, 2);
    for (const std::int32_t id : ids) {
        const Locate::Elements found = Locate::GetTransformListByInstanceID(id, childPath);
        if (found.empty())
            break;
        SendPointerEvent(kind, Locate::ElementScreenPoint(*found.front(), CameraNamed("")),
                         found.front()->Name());
    }
    return {};
}

Value TellisManager::Fish(const Value& params) {
    const Value& steps = Param(params, 0);
    Owner().GetOrAddComponent<CastAndHook>()->Start(steps);
    return {};
}

void TellisManager::AddTensionBot() {
    Owner().AddComponent<AutoFish>();
}

void TellisManager::GetLocatorPathComponent(SceneObject& object, const std::string& path) {
    Handle<LocatorPath> locator = object.GetComponent<LocatorPath>();
    if (!locator) {
        locator = object.AddComponent<LocatorPath>();
        locator->tellisManager = Owner();
    }
    locator->RefreshLocatorPath(path);
}

void TellisManager::RefreshLocatorPaths() {
    for (const Handle<UI::Canvas>& canvas : SceneObject::FindAllOfType<UI::Canvas>())
        GetLocatorPathComponent(canvas->Owner(), "");
}

Image TellisManager::ScaleTexture(const Image& source, int targetWidth, int targetHeight) {
    Image scaled(targetWidth, targetHeight);
    const auto sample = [&](float u, float v) {
        // Bilinear between the texel centres, clamped at the edges.
        const float x = std::clamp(u * static_cast<float>(source.Width()) - 0.5f, 0.0f,
                                   static_cast<float>(source.Width() - 1));
        const float y = std::clamp(v * static_cast<float>(source.Height()) - 0.5f, 0.0f,
                                   static_cast<float>(source.Height() - 1));
        const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        const int x1 = std::min(x0 + 1, source.Width() - 1), y1 = std::min(y0 + 1, source.Height() - 1);
        const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
        const Color bottom = source.At(x0, y0) * (1 - fx) + source.At(x1, y0) * fx;
        const Color top = source.At(x0, y1) * (1 - fx) + source.At(x1, y1) * fx;
        return bottom * (1 - fy) + top * fy;
    };
    // At each target pixel's lower-left corner, which callers' pictures have always been sampled at.
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x)
            scaled.Set(x, y,
                       sample(static_cast<float>(x) / static_cast<float>(targetWidth),
                              static_cast<float>(y) / static_cast<float>(targetHeight)));
    }
    return scaled;
}

void TellisManager::SavePhotoByString(const std::string& base64, const std::filesystem::path& fullPath) {
    std::string text = base64;
    std::ranges::replace(text, ' ', '+');
    // Replaced whole, so that an older, longer file leaves no tail.
    WriteFile(fullPath, FromBase64(text));
}

} // namespace Game::Tools
