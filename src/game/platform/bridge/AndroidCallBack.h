#pragma once

#include "engine/scene/Handle.h"
#include "game/platform/bridge/PlinthCallBack.h"

namespace Game {

class CallbackHelper;
class ResultSlot;

/// What the platform SDK reports one call's results to; "com.SDKAdapter.IPlinthCallBack" on the Java side.
class AndroidCallBack {
public:
    /// Creates the call's helper. Main thread only.
    AndroidCallBack(SdkCallBack callFunction, bool dontDestroyOnReceived);

    /// Any thread. A result that comes after the helper's end is dropped.
    void onSuccess(std::string data) const;
    void onError(std::string errorInfo) const;

    /// Whether the helper is gone, so that a bridge may forget this proxy. Any thread.
    bool IsClosed() const;

    /// Destroys the helper of a call that could not be made. Main thread only.
    void Abandon() const;

private:
    Handle<CallbackHelper> plinthCallBack;
    std::shared_ptr<ResultSlot> m_slot;
};

} // namespace Game
