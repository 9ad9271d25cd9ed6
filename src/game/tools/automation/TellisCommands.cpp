// The game's own commands of the automation server: what the driver reads, sets and runs.
#include "base/Error.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/GameEventManager.h"
#include "game/script/util/Calls.h"
#include "game/tools/automation/TellisGlobalVariables.h"
#include "game/tools/automation/TellisManager.h"

namespace Game::Tools {
namespace {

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

float NumberParam(const Value& params, int index) {
    const Value& value = Param(params, index);
    if (!value.IsNumber())
        throw CastError(Format("parameter {0} is not a number", index));
    return value.AsFloat();
}

Value SendCommandEvents(const Value& params) {
    for (const Value& text : ListParam(params, 0))
        GameEventManager::Instance()->SendEvent("TELLIS_CMD", {text.ToString()});
    return {};
}

Value RunSnippets(const Value& params) {
    for (const Value& text : ListParam(params, 0))
        Util::ExecuteLuaSnippets(text.ToString());
    return {};
}

Value SetTimeScale(const Value& params) {
    Time::SetScale(NumberParam(params, 0));
    return {};
}

Value GetSceneList(const Value&) {
    Value::List names;
    // Every tagged object, active or not, as the scene lists them.
    auto visit = [&](SceneObject& object) {
        if (object.Tag() == "SceneRoot")
            names.emplace_back(object.GetScene() ? object.GetScene()->Name() : "");
    };
    for (const Handle<Scene>& scene : Scenes::All()) {
        for (const Handle<SceneObject>& object : scene->RootObjects())
            object->Walk(false, visit);
    }
    for (const Handle<SceneObject>& object : Scenes::Kept().RootObjects())
        object->Walk(false, visit);
    return names;
}

} // namespace

void TellisManager::addExtRpcMethods() {
    rpc.addRpcMethod("GetCorvidInfo", [](const Value&) { return Value("v1.0"); });
    rpc.addRpcMethod("CMD", SendCommandEvents);
    rpc.addRpcMethod("LuaConsole", RunSnippets);
    rpc.addRpcMethod("CustomCMD", [this](const Value& params) { return CustomCMD(params); });
    rpc.addRpcMethod("SetTimeScale", SetTimeScale);
    rpc.addRpcMethod("GetSceneList", GetSceneList);
    rpc.addRpcMethod("SetSendLogFlag", [this](const Value& params) {
        sendLogFlag = FlagParam(params, 0);
        return Value();
    });
}

Value TellisManager::CustomCMD(const Value& params) {
    for (const Value& entry : ListParam(params, 0)) {
        const std::string text = entry.ToString();
        const std::vector<std::string> words = Split(text, ' ');
        const std::string& word = words.empty() ? text : words[0];
        if (word == "setTension") {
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

} // namespace Game::Tools
