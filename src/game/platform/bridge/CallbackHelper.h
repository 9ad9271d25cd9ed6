#pragma once

#include "engine/scene/Behaviour.h"
#include "game/platform/bridge/PlinthCallBack.h"
#include "game/platform/bridge/ResultSlot.h"

namespace Game {

/// Keeps the result of one SDK call until its next update, and delivers it there. It has an object of its
/// own, which outlives scenes.
class CallbackHelper final : public Behaviour {
public:
    /// The helper destroys its object after the first delivery, unless it is told not to.
    static Handle<CallbackHelper> Create(SdkCallBack callback, bool dontDestroyOnReceived);

    void OnResultReceived(int code, std::string text) { m_slot->Store({code, std::move(text)}); }

    /// Where other threads leave results.
    const std::shared_ptr<ResultSlot>& Slot() const { return m_slot; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    SdkCallBack m_callback;
    bool m_dontDestroyOnReceived = false;
    const std::shared_ptr<ResultSlot> m_slot = std::make_shared<ResultSlot>();
};

} // namespace Game
