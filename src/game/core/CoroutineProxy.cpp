/*
 * Keeps a handle to a single scene object that carries the proxy and builds it on demand; the
 * component type is registered at static initialisation.
 */
#include "game/core/CoroutineProxy.h"

#include "base/NeverDestroyed.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CoroutineProxy, Behaviour> registered("CoroutineProxy");

struct Slot {
    Handle<CoroutineProxy> m_Instance;
};

} // namespace

Handle<CoroutineProxy> CoroutineProxy::Instance() {
    // A reference into the slot, so the assignment below is what later calls find.
    Handle<CoroutineProxy>& instance = NeverDestroyed<Slot>().m_Instance;
    if (!instance) {
        instance = SceneObject::Create("coroutine_proxy")->AddComponent<CoroutineProxy>();
        KeepAcrossScenes(instance->Owner());
    }
    return instance;
}

} // namespace Game
