#pragma once

#include "runtime/tether/binding/Member.h"

namespace Tether {

/// Pushes the script function that runs a member: it picks the form, fills in defaults and turns exceptions
/// into script errors. A getter takes (object), a setter and an event (object or class table, value).
void PushMember(lua_State* L, const Member& member);

/// Pushes the getter of an event, which gives a fresh event object.
void PushEventReader(lua_State* L, const Member& event);

} // namespace Tether
