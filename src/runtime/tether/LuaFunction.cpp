#include "runtime/tether/LuaFunction.h"

namespace Tether {

Value::List LuaFunction::LazyCall(const Value::List& arguments) const {
    const int count = static_cast<int>(arguments.size());
    ProtectedCall call(*this, count);
    PushValues(call.State(), arguments);
    call.Run(count, ProtectedCall::kAllResults);
    return ReadValues(call.State(), call.FirstResult());
}

} // namespace Tether
