#pragma once

#include "engine/Prelude.h"

/// The game speaks the vocabulary of base/ and engine/ without qualification. The namespaces that scripts
/// see, such as Corvid.Lua, are module paths given in bindings/ and not C++ namespaces.
namespace Game {
using namespace Engine;
}
