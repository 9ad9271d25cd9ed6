#pragma once

#include "base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "game/gameplay/signals/ParamSignal.h"

#include <map>

namespace Game {

/// Hands each ParamSignal that a timeline delivers to its object to the handler of the signal's id.
class SignalReceiverTemplate : public Behaviour, public IMarkerReceiver {
public:
    using Handler = Delegate<void(const SignalParams&)>;

    static void Describe(TypeBuilder<SignalReceiverTemplate>& type);

    /// Both replace the id's earlier handler.
    void On(const std::string& signalID, Handler handler);
    void On(const std::string& signalID, Action handler);

    void OnNotify(const Marker& marker) override;

    bool showLog = false;

protected:
    void OnCreate() override { RegisterHandlers(); }

    /// Where a derived class calls On.
    virtual void RegisterHandlers() {}
    virtual void OnUnhandledSignal(const ParamSignal& signal);

private:
    std::map<std::string, Handler> signalHandlers;
};

} // namespace Game
