#include "game/tools/automation/TellisUtil.h"

#include "engine/scene/Scenes.h"
#include "game/tools/automation/TellisManager.h"

namespace Game::Tools {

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
