#include "game/tools/automation/TellisUtil.h"

#include "base/Error.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "engine/scene/Scenes.h"
#include "game/tools/automation/TellisManager.h"

namespace Game::Tools {

TellisUtil::Endpoint TellisUtil::ParseEndpoint(const std::string& text) {
    Endpoint endpoint;
    const std::size_t colon = text.rfind(':');
    if (colon != std::string::npos) {
        endpoint.address = text.substr(0, colon);
        if (!AutomationTcpServer::IsAddress(*endpoint.address))
            throw ArgumentError(Format("{0} is no IP address", *endpoint.address));
    }
    const std::string port = colon == std::string::npos ? text : text.substr(colon + 1);
    const auto number = TryParse<int>(port);
    if (!number || *number < 0 || *number > 65535 - 10)
        throw ArgumentError("the port must be a number from 0 to 65525, not " + port);
    endpoint.port = *number;
    return endpoint;
}

void TellisUtil::Init() {
    if (tellisMgr)
        return;
    const Handle<SceneObject> object = SceneObject::Create("tellisMgr");
    KeepAcrossScenes(*object);
    tellisMgr = object->AddComponent<TellisManager>();
}

void TellisUtil::Release() {
    if (tellisMgr)
        DestroyImmediate(Handle<Object>(&tellisMgr->Owner()));
    tellisMgr = nullptr;
}

} // namespace Game::Tools
