/*
 * Dispatches signal markers by id through a map of handlers, which a derived class fills from
 * RegisterHandlers when OnCreate runs. Markers of other types are passed over, and ids without a
 * handler go to an overridable fallback.
 */
#include "game/gameplay/signals/SignalReceiverTemplate.h"

#include "base/Log.h"

namespace Game {
namespace {

const RegisterType<SignalReceiverTemplate, Behaviour> registered("SignalReceiverTemplate");

} // namespace

void SignalReceiverTemplate::Describe(TypeBuilder<SignalReceiverTemplate>& type) {
    type.Field<&SignalReceiverTemplate::showLog>("showLog");
}

void SignalReceiverTemplate::On(const std::string& signalID, Handler handler) {
    signalHandlers[signalID] = std::move(handler);
}

// Wraps the handler in a lambda that drops the params, so both forms share one map and the later
// registration of an id wins.
void SignalReceiverTemplate::On(const std::string& signalID, Action handler) {
    On(signalID, [handler = std::move(handler)](const SignalParams&) { handler(); });
}

void SignalReceiverTemplate::OnNotify(const Marker& marker) {
    const auto* signal = dynamic_cast<const ParamSignal*>(&marker);
    if (!signal)
        return;
    if (showLog)
        Log::Info("[Signal] " + signal->id);
    if (const auto found = signalHandlers.find(signal->id); found != signalHandlers.end())
        found->second(signal->param);
    else
        OnUnhandledSignal(*signal);
}

void SignalReceiverTemplate::OnUnhandledSignal(const ParamSignal& signal) {
    if (showLog)
        Log::Warning("未处理的信号: " + signal.id);
}

} // namespace Game
