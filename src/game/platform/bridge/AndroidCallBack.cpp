#include "game/platform/bridge/AndroidCallBack.h"

#include "game/platform/bridge/CallbackHelper.h"

namespace Game {

AndroidCallBack::AndroidCallBack(SdkCallBack callFunction, bool dontDestroyOnReceived)
    : plinthCallBack(CallbackHelper::Create(std::move(callFunction), dontDestroyOnReceived)),
      m_slot(plinthCallBack->Slot()) {}

void AndroidCallBack::onSuccess(std::string data) const {
    m_slot->Store({kSdkSuccess, std::move(data)});
}

void AndroidCallBack::onError(std::string errorInfo) const {
    m_slot->Store({kSdkFailure, std::move(errorInfo)});
}

bool AndroidCallBack::IsClosed() const {
    return m_slot->IsClosed();
}

void AndroidCallBack::Abandon() const {
    if (plinthCallBack)
        DestroyImmediate(plinthCallBack->Owner());
}

} // namespace Game
