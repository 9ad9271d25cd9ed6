#include "game/platform/bridge/CallbackHelper.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CallbackHelper, Behaviour> registered("CallbackHelper");

} // namespace

Handle<CallbackHelper> CallbackHelper::Create(SdkCallBack callback, bool dontDestroyOnReceived) {
    const auto helper = SceneObject::Create("KLSDK - CallbackHelper")->AddComponent<CallbackHelper>();
    helper->m_callback = std::move(callback);
    helper->m_dontDestroyOnReceived = dontDestroyOnReceived;
    return helper;
}

void CallbackHelper::OnCreate() {
    KeepAcrossScenes(Owner());
}

void CallbackHelper::OnUpdate() {
    auto result = m_slot->Take();
    if (!result)
        return;
    // Destruction waits for the end of the frame; asked for now, it happens even if the callback fails.
    if (!m_dontDestroyOnReceived)
        Destroy(Owner());
    if (m_callback)
        m_callback(result->code, std::move(result->text));
}

void CallbackHelper::OnDestroy() {
    m_slot->Close();
}

} // namespace Game
