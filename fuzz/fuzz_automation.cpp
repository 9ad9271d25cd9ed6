// What a test driver sends the automation server: frames cut anywhere by the socket, and the JSON-RPC
// requests inside them, read, answered by the commands that only look at the game, and written back as
// replies; every message is also written as a push would carry it. The first byte sets how many bytes each
// read delivers.
#include "FuzzEngine.h"
#include "base/Error.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/components/Camera.h"
#include "engine/host/Screen.h"
#include "game/tools/automation/AutomationPacketFilter.h"
#include "game/tools/automation/RPCParser.h"
#include "game/tools/automation/TellisManager.h"
#include "game/tools/automation/TellisUtil.h"

#include <set>

namespace {

using namespace Engine;
using namespace Game::Tools;

/// The commands that only read the scene. The others change it, run scripts or drive the bots, and answer
/// here as commands that do not exist.
const std::set<std::string, std::less<>> kReaders = {
    "GetCorvidInfo",         "GetText",      "GetTextById",        "GetSliderValue",
    "GetSliderValueById",    "GetImgName",   "GetImgNameById",     "GetName",
    "GetNameById",           "GetPosition",  "GetPositionById",    "GetSize",
    "GetSizeById",           "GetObjectId",  "GetOffspringIdById", "GetParentId",
    "GetParentIdById",       "GetItemCount", "GetToggleIsOn",      "GetToggleIsOnById",
    "GetDropdownValue",      "GetSceneList", "GetSDKVersion",      "GetScreenSize",
    "GetDebugProfilingData", "Dump",         "Screenshot",         "isVRSupported"};

Handle<SceneObject> Add(std::string name, SceneObject& parent) {
    const auto object = SceneObject::Create(std::move(name), parent.GetTransform());
    UI::RectTransform::Of(*object);
    return object;
}

/// UICanvas > Default > Panel (image) > Label "甲", and > Hidden (inactive) > Label "乙".
void BuildScene() {
    Screen::SetResolution(64, 48, false);
    SceneObject::Create("UICamera_Front")->AddComponent<Camera>();
    const auto canvas = SceneObject::Create("UICanvas");
    canvas->AddComponent<UI::Canvas>();
    const auto preset = Add("Default", *canvas);
    const auto panel = Add("Panel", *preset);
    panel->AddComponent<UI::Image>()->SetColor({1, 0, 0});
    Add("Label", *panel)->AddComponent<UI::Text>()->SetText("甲");
    const auto hidden = Add("Hidden", *preset);
    Add("Label", *hidden)->AddComponent<UI::Text>()->SetText("乙");
    hidden->SetActive(false);
}

void Answer(const std::string& message) {
    static RPCParser nothing;
    RPCParser::formatMessage(message, {});
    std::optional<RPCParser::Request> request;
    try {
        request = RPCParser::ParseRequest(message);
    } catch (const Base::Error&) {
        // Logged, and not answered.
        return;
    }
    if (!request)
        return;
    RPCParser& commands = kReaders.contains(request->method) ? TellisUtil::tellisMgr->Rpc() : nothing;
    RPCParser::FormatReply(commands.Run(*request));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartEngine();
    BuildScene();
    TellisUtil::port = 0;
    TellisUtil::Init();
    Fuzzing::Step();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t chunk = data[0] % 64 + 1;
    std::string_view rest = Fuzzing::Text(data + 1, size - 1);
    AutomationPacketFilter filter;
    bool open = true;
    while (open && !rest.empty()) {
        const std::string_view piece = rest.substr(0, chunk);
        rest.remove_prefix(piece.size());
        // A connection that announces a bad length is closed once what came before it is answered.
        open = filter.input(piece);
        for (const std::string& message : filter.swap_msgs())
            Answer(message);
    }
    return 0;
}
